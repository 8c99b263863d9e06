#pragma once

#include "core/Prelude.h"
#include "core/records/CardDeckInfo.h"

namespace Vask {

/// The large picture of a card, with its name, grade, class and copies. Layout: Cards/BigSlot.
class CardDeckBigSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// A card without its general's row changes nothing.
  void SetCardeckInfo(const CardDeckInfo& card);

 private:
  Ref<Image> layoutImg;
  Ref<Image> faceIconImg;
  Ref<Image> nationIcon_;
  Ref<Image> cardDecoImg_;
  Ref<ProgressBar> haveCntBarImg;
  Ref<Text> classLevelText;
  Ref<Text> haveCntText;
  Ref<Text> cardDecknameText_;
  Ref<Text> categoryText_;
  Ref<Text> yearText_;
  Ref<Text> gradeText_;
};

}  // namespace Vask
