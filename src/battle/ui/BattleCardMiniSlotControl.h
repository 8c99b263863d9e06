#pragma once

#include "core/Prelude.h"

namespace Vask {

struct GeneralData;

/// A deck card of the second board, with its in-battle level.
class BattleCardMiniSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  void SetCardeckInfo(const GeneralData& cardDeck);
  void UpdatedCardDeck(const GeneralData& cardDeck);

 private:
  Ref<Image> slotImg;
  Ref<Image> backImg_;
  Ref<Image> faceIcon;
  Ref<Image> nationIcon;
  Ref<Text> levelText;
};

}  // namespace Vask
