/*
 * Shows one card of a deck in small form. Bind must run first, as the setters use its references
 * unchecked. SetCardeckInfo fills in the whole card, and UpdatedCardDeck refreshes the level
 * alone.
 */
#include "battle/ui/BattleCardMiniSlotControl.h"

#include "core/DataMgr.h"
#include "core/records/GeneralData.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void BattleCardMiniSlotControl::Bind(Binder& layout) {
  layout.Field("slotImg", slotImg);
  layout.Field("backImg_", backImg_);
  layout.Field("faceIcon", faceIcon);
  layout.Field("nationIcon", nationIcon);
  layout.Field("levelText", levelText);
}

void BattleCardMiniSlotControl::SetCardeckInfo(const GeneralData& cardDeck) {
  // Without a general the slot keeps what it showed before, its level included.
  if (cardDeck.generalInfo == nullptr) return;
  const GeneralEntity& general = *cardDeck.generalInfo;
  faceIcon->SetPicture(PicturePaths::Face(general));
  nationIcon->SetColor(DataMgr::Instance().GetNationColor(general.nation));
  slotImg->SetPicture(PicturePaths::UnitFrame(general.rank));
  backImg_->SetPicture(PicturePaths::UnitBack(general.rank));
  UpdatedCardDeck(cardDeck);
}

void BattleCardMiniSlotControl::UpdatedCardDeck(const GeneralData& cardDeck) {
  // This needs no generalInfo, so it also works for a record without a general.
  levelText->SetText(std::to_string(InGameLevelLabel(cardDeck.unitInGameLevel)));
}

}  // namespace Vask
