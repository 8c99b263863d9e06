/*
 * Fills a card slot from a battle card, an owned card or a bare general. Each way in goes through
 * ShowGeneral, which stores the general and draws what depends on it alone; all but the event one
 * then reset the badges through ShowBattleBadges and write their own values over that.
 * UpdatedCardDeck and ShowSpUI later rely on the flags that the battle form of SetCardeckInfo set.
 * Bind has to come first, since the others write through the fields it names.
 */
#include "core/views/BattleCardSlotControl.h"

#include "core/DataMgr.h"
#include "core/records/GeneralData.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

int InGameLevelLabel(int unitInGameLevel) {
  // Only the exact top level escapes the subtraction, so with a top of 5, level 4 reads 3 and
  // level 5 reads 5.
  return unitInGameLevel == GameConstants::MAX_UNIT_LEVEL ? unitInGameLevel : unitInGameLevel - 1;
}

void BattleCardSlotControl::Bind(Binder& layout) {
  layout.Field("slotImg", slotImg);
  layout.Field("faceIcon", faceIcon);
  layout.Field("nationIcon", nationIcon);
  layout.Field("playTypeIcon_", playTypeIcon_);
  layout.Field("decoImg_", decoImg_);
  layout.Field("levelText", levelText);
  layout.Field("classLevelText_", classLevelText_);
  layout.Field("totalUnitText", totalUnitText);
  layout.Field("spCostText", spCostText);
  layout.Field("nameText_", nameText_);
  layout.Field("awakenText_", awakenText_);
  layout.Field("cardCntUI_", cardCntUI_);
  layout.Field("spUI_", spUI_);
  layout.Field("classBg_", classBg_);
  layout.Field("awakenSlot_", awakenSlot_);
}

void BattleCardSlotControl::SetCardeckInfo(const GeneralData& cardDeck, bool bBattleUI, bool bResultUI) {
  if (cardDeck.generalInfo == nullptr) return;
  bBattleUI_ = bBattleUI;
  atHighestLevel_ = cardDeck.unitInGameLevel >= GameConstants::MAX_UNIT_LEVEL;
  ShowGeneral(*cardDeck.generalInfo);
  ShowPlayType();
  ShowClassLevel(cardDeck.cardClassLevel);
  ShowBattleBadges(bBattleUI);
  // Comes after ShowBattleBadges, which blanks the level text.
  if (bBattleUI) levelText->SetText(std::to_string(InGameLevelLabel(cardDeck.unitInGameLevel)));
  // ShowGeneral has just switched the crest on for the higher ranks, so hiding it must come later.
  if (bBattleUI || bResultUI) decoImg_->SetActive(false);
}

void BattleCardSlotControl::SetCardeckInfo(const CardPtr& cardDeck) {
  if (!cardDeck || cardDeck->generalInfo_ == nullptr) return;
  cardDeckInfo_ = cardDeck;
  ShowGeneral(*cardDeck->generalInfo_);
  ShowPlayType();
  ShowClassLevel(cardDeck->classLevel);
  ShowBattleBadges(false);
  // ShowGeneral hides the awakening slot, so it can only be shown again after that call.
  awakenSlot_->SetActive(cardDeck->awakenLevel_ > 0);
  awakenText_->SetText(std::to_string(cardDeck->awakenLevel_));
}

void BattleCardSlotControl::SetCardDeckInfo(const GeneralEntity* generalInfo) {
  SetEventCardDeckInfo(generalInfo);
  // With null, generalInfo_ still holds the previous general or nothing, and ShowPlayType would
  // read through it.
  if (generalInfo == nullptr) return;
  ShowPlayType();
  classBg_->SetActive(false);
  classLevelText_->SetText("");
  ShowBattleBadges(false);
}

void BattleCardSlotControl::SetEventCardDeckInfo(const GeneralEntity* generalInfo) {
  SetActive(generalInfo != nullptr);
  if (generalInfo != nullptr) ShowGeneral(*generalInfo);
}

void BattleCardSlotControl::UpdateTotalUnit(int totalUnitCnt) { totalUnitText->SetText(std::to_string(totalUnitCnt)); }

void BattleCardSlotControl::UpdatedCardDeck(const GeneralData& cardDeck) {
  const int level = cardDeck.unitInGameLevel;
  atHighestLevel_ = level >= GameConstants::MAX_UNIT_LEVEL;
  if (bBattleUI_) levelText->SetText(std::to_string(InGameLevelLabel(level)));
  spCostText->SetText(std::to_string(DataMgr::GetInGameUnitLevelUpCost(level)));
  // This only hides the price; below the highest level its visibility stays as ShowSpUI or the
  // last setup left it.
  if (atHighestLevel_) spUI_->SetActive(false);
}

void BattleCardSlotControl::ShowSpUI(bool bShow) { spUI_->SetActive(bShow && !atHighestLevel_); }

void BattleCardSlotControl::ShowGeneral(const GeneralEntity& general) {
  // Only the address is kept, so the general must outlive its use here. ShowPlayType reads it and
  // therefore has to follow.
  generalInfo_ = &general;
  faceIcon->SetPicture(PicturePaths::CardArt(general));
  nationIcon->SetColor(DataMgr::Instance().GetNationColor(general.nation));
  slotImg->SetPicture(PicturePaths::CardFrame(general.rank));
  nameText_->SetTextId(general.nameLocalId);
  decoImg_->SetPicture(PicturePaths::Crest(general.rank));
  decoImg_->SetActive(general.rank > CardGrade::Normal);
  awakenSlot_->SetActive(false);
}

void BattleCardSlotControl::ShowPlayType() {
  playTypeIcon_->SetPicture(PicturePaths::PlayType(generalInfo_->playType));
}

void BattleCardSlotControl::ShowClassLevel(int classLevel) {
  classBg_->SetActive(true);
  classLevelText_->SetText(std::to_string(classLevel));
}

// Also puts the level, total and price back to starting values, so that a slot used again shows
// nothing of its last card.
void BattleCardSlotControl::ShowBattleBadges(bool show) {
  cardCntUI_->SetActive(show);
  spUI_->SetActive(show);
  levelText->SetText("");
  UpdateTotalUnit(0);
  spCostText->SetText(std::to_string(GameConstants::Unit_Level_Up_Cost_1));
}

}  // namespace Vask
