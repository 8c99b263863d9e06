#pragma once

#include <string>

#include "core/Prelude.h"

namespace Vask {

/// One cell of the result grid or of a box's contents. Layout: Cards/DrawItemSlot.
class DrawItemSlotControl : public Component {
 public:
  /// Gold, silver or a token by its flag, and otherwise a card.
  struct Item {
    int layoutGrade = 0;
    std::string faceIconName;  ///< empty for a card that is not known yet
    std::string countText;
    bool bGold = false;
    bool bSilver = false;
    bool bNewIcon = false;
    bool levelUpIcon = false;
    bool bToken = false;
    int tokenType = 0;
  };

  void Bind(Binder& layout) override;

  void SetDrawItemSlot(const Item& item);

 private:
  Ref<Image> slotBg_;
  Ref<Image> layoutImg_;
  Ref<Image> faceIcon_;
  Ref<Image> tokenImg_;
  Ref<Node> unknownIcon_;
  Ref<Node> goldIcon_;
  Ref<Node> silverIcon_;
  Ref<Node> newIcon_;
  Ref<Node> levelUpIcon_;
  Ref<Node> legendEffect_;
  Ref<Text> countText_;
};

/// Gold is framed like a legend, silver and tokens like a rare card.
int FrameGradeOfGoods(bool bGold);

}  // namespace Vask
