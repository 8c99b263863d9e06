/*
 * Shows a card's stats together with a preview of added levels, and passes taps on to other lobby
 * screens. SetCardDeckInfo picks the card and clears the preview; the preview buttons change only
 * preview_, and UpdateStatInfo then derives the numbers again from card and preview. While
 * isLevelUpEffectState_ is set, AcceptTap turns taps away, so a handler that must wait asks it
 * first. Part of the upgrade's result panel is filled here as well, ahead of its showing.
 */
#include "cards/CardDeckInfoUI.h"

#include "cards/CardAwakenUI.h"
#include "cards/CardManageUI.h"
#include "cards/CardProgress.h"
#include "cards/views/CardDeckBigSlotControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

const Color kOwnValue = Color::FromHex(0xFFFFFF);
const Color kPreviewedValue = Color::FromHex(0x7BE3A8);

}  // namespace

void CardDeckInfoUI::Bind(Binder& layout) {
  layout.Field("cardDeckUI_", cardDeckUI_);
  layout.Field("infoSlotIconImgs_", infoSlotIconImgs_);
  layout.Field("infoSlotTitleTexts_", infoSlotTitleTexts_);
  layout.Field("infoSlotDescTexts_", infoSlotDescTexts_);
  layout.Field("nationText_", nationText_);
  layout.Field("cardDeckDescText_", cardDeckDescText_);
  layout.Field("cardSkillDescText_", cardSkillDescText_);
  layout.Field("criticalText_", criticalText_);
  layout.Field("classUpText_", classUpText_);
  layout.Field("levelUpText_", levelUpText_);
  layout.Field("mergeUpText_", mergeUpText_);
  layout.Field("awakenCntText_", awakenCntText_);
  layout.Field("costText_", costText_);
  layout.Field("getExpText_", getExpText_);
  layout.Field("awakenRedDot_", awakenRedDot_);
  layout.Field("levelUpAni_", levelUpAni_);
  layout.Field("resultCard_", resultCard_);
  layout.Field("upgradePrveStatText_", upgradePrveStatText_);
  layout.Field("upgradeAfterStatText_", upgradeAfterStatText_);
  layout.Field("upgradeResultStatImg_", upgradeResultStatImg_);
  layout.Field("upgradeResultStatText_", upgradeResultStatText_);
  layout.Field("resultExpText_", resultExpText_);
  BindButtons(layout);
}

void CardDeckInfoUI::BindButtons(Binder& layout) {
  layout.Field("upgradeButton_", upgradeButton_);
  layout.Field("useButton_", useButton_);
  layout.Field("awakenButton_", awakenButton_);
  layout.Tap("OnCloseButton", &CardDeckInfoUI::OnCloseButton);
  layout.Tap("OnUseButton", &CardDeckInfoUI::OnUseButton);
  layout.Tap("OnAwakenButton", &CardDeckInfoUI::OnAwakenButton);
  layout.Tap("OnEquipSlotButton", &CardDeckInfoUI::OnEquipSlotButton);
  layout.Tap("OnClassUpButton", &CardDeckInfoUI::OnClassUpButton);
  layout.Tap("OnLevelUpButton", &CardDeckInfoUI::OnLevelUpButton);
  layout.Tap("OnMergeUpButton", &CardDeckInfoUI::OnMergeUpButton);
  layout.Tap("OnResetButton", &CardDeckInfoUI::OnResetButton);
  layout.Tap("OnUpgradeButton", &CardDeckInfoUI::OnUpgradeButton);
  layout.Tap("OnUpgradeAniSkip", &CardDeckInfoUI::OnUpgradeAniSkip);
  layout.Tap("OnCloseUpgradeResult", &CardDeckInfoUI::OnCloseUpgradeResult);
}

void CardDeckInfoUI::SetCardDeckInfo(const CardPtr& card, bool useAllowed, bool buttonsDisabled) {
  preview_ = {};
  // A card without generalInfo_ counts as no card: its buttons are hidden, and the other methods
  // can rely on generalInfo_ whenever cardDeckInfo_ is set.
  cardDeckInfo_ = card && card->generalInfo_ != nullptr ? card : nullptr;
  const bool hasButtons = cardDeckInfo_ && !buttonsDisabled && DataMgr::Instance().myInfo_g.IsMyCardDeck(card->id);
  upgradeButton_->SetActive(hasButtons);
  awakenButton_->SetActive(hasButtons);
  useButton_->SetActive(hasButtons && useAllowed);
  upgradeButton_->Parent()->SetActive(hasButtons);
  if (!cardDeckInfo_) return;

  const GeneralEntity& general = *card->generalInfo_;
  const SkillInfo* skill = DataMgr::Instance().GetSkillInfo(general.attackSkillID);
  nationText_->SetTextId(DataMgr::TEXT_NATION_1 + general.nation);
  cardDeckDescText_->SetText(skill != nullptr ? LocalText(general.descLocalId) : "-");
  cardSkillDescText_->SetText(skill != nullptr ? LocalText(skill->descLocalId) : "-");
  UpdateClassLevel();
  UpdateStatInfo();
}

void CardDeckInfoUI::ShowUI(bool bShow) {
  DisableLevelUpEffect();
  isNetworkProcess_ = false;
  SetOpen(bShow);
}

bool CardDeckInfoUI::AcceptTap() {
  if (isLevelUpEffectState_) return false;
  PlaySound(Sounds::kButton);
  return true;
}

void CardDeckInfoUI::OnCloseButton() {
  if (!AcceptTap()) return;
  LobbyUI::Instance()->AdvanceTutorial();
  Close();
}

void CardDeckInfoUI::OnBackButton() {
  // While an upgrade holds the screen, a back press ends that state and only the next one closes,
  // as AcceptTap would turn OnCloseButton away.
  if (isLevelUpEffectState_) return OnUpgradeAniSkip();
  OnCloseButton();
}

void CardDeckInfoUI::Close() {
  // Delayed calls are dropped first, so that no redraw or effect of an upgrade runs after the
  // screen has closed.
  CancelCalls();
  DisableLevelUpEffect();
  SetOpen(false);
  LobbyUI::Instance()->cardManageUI_->ClearSelection();
}

void CardDeckInfoUI::OnUseButton() {
  if (!AcceptTap()) return;
  LobbyUI::Instance()->AdvanceTutorial();
  // SetOpen is called directly because Close would also clear the deck page's selection, which
  // OnUseCardDeck still needs.
  SetOpen(false);
  LobbyUI::Instance()->cardManageUI_->OnUseCardDeck();
}

void CardDeckInfoUI::OnAwakenButton() {
  if (AcceptTap()) LobbyUI::Instance()->cardAwakenUI_->ShowUI(true, cardDeckInfo_);
}

void CardDeckInfoUI::OnEquipSlotButton(int) { ShowToast(DataMgr::TEXT_READY_TO_UPDATE); }

void CardDeckInfoUI::RedrawDeckPage() {
  CardManageUI& page = *LobbyUI::Instance()->cardManageUI_;
  page.UpdateCardDeckList();
  if (IsActive() && cardDeckInfo_) page.SelectCard(cardDeckInfo_->id);
}

void CardDeckInfoUI::OnClassUpButton() {
  if (!AcceptTap() || !cardDeckInfo_) return;
  // preview_.classLevel_ counts classes on top of the card's own, so the sum is what must stay
  // within the maximum: if that were 10, a card of class 8 could be previewed at most 2 higher.
  if (cardDeckInfo_->classLevel + preview_.classLevel_ < DataMgr::MAX_CLASS_LEVEL) ++preview_.classLevel_;
  UpdateStatInfo();
}

void CardDeckInfoUI::OnLevelUpButton() {
  if (!AcceptTap()) return;
  // The level stops one short of MAX_UNIT_LEVEL, while the merge level may reach its own maximum:
  // were both 5, the level would stop at 4 and the merge at 5.
  preview_.inGameLevel_ = std::min(preview_.inGameLevel_ + 1, DataMgr::MAX_UNIT_LEVEL - 1);
  UpdateStatInfo();
}

void CardDeckInfoUI::OnMergeUpButton() {
  if (!AcceptTap()) return;
  preview_.mergeLevel_ = std::min(preview_.mergeLevel_ + 1, DataMgr::MAX_UNIT_STAR_LEVEL);
  UpdateStatInfo();
}

void CardDeckInfoUI::OnResetButton() {
  if (!AcceptTap()) return;
  preview_ = {};
  UpdateStatInfo();
}

void CardDeckInfoUI::UpdateClassLevel() {
  if (!cardDeckInfo_) return;
  cardDeckUI_->SetCardeckInfo(*cardDeckInfo_);
  resultCard_->SetCardeckInfo(*cardDeckInfo_);
}

// Builds one sheet without the preview and one with it. A row turns kPreviewedValue only when its
// text differs, so a gain too small to change the written value keeps kOwnValue. The class text
// adds the preview to the card's class, 5 and 2 showing as 7, whereas level and merge show the
// preview alone.
void CardDeckInfoUI::UpdateStatInfo() {
  if (!cardDeckInfo_) return;
  const CardDeckInfo& card = *cardDeckInfo_;
  const StatSheet own = MakeStatSheet(card, {});
  const StatSheet shown = MakeStatSheet(card, preview_);
  for (size_t i = 0; i < shown.rows.size(); ++i) {
    const StatSheet::Row& row = shown.rows[i];
    infoSlotIconImgs_[i]->SetPicture(row.icon);
    infoSlotTitleTexts_[i]->SetText(row.title);
    infoSlotDescTexts_[i]->SetText(row.value);
    infoSlotDescTexts_[i]->SetColor(row.value == own.rows[i].value ? kOwnValue : kPreviewedValue);
  }
  classUpText_->SetText(std::to_string(card.classLevel + preview_.classLevel_));
  levelUpText_->SetText(std::to_string(preview_.inGameLevel_));
  mergeUpText_->SetText(std::to_string(preview_.mergeLevel_));
  criticalDamage_ = shown.criticalDamage;
  criticalText_->SetText(fmt::format("{} : {}%", LocalText(DataMgr::TEXT_CRITICAL_DAMAGE), criticalDamage_));
  UpdateUpgradeOffer();
  // Only the column of new values is filled here; PlayUpgradeResult fills the former one from a
  // sheet made before the card changed.
  FillResultColumn(upgradeAfterStatText_, card.classLevel, own);

  const GeneralAwakenInfo* step = NextAwakeningOf(card);
  awakenCntText_->SetText(card.awakenLevel_ >= DataMgr::MAX_AWAKEN_LEVEL ? "MAX" : std::to_string(card.awakenLevel_));
  // The dot needs both a next step and no objection from AwakeningRefusal, the same test that
  // CardAwakenUI makes before it sends a request.
  awakenRedDot_->SetActive(step != nullptr && !AwakeningRefusal(card, *step));
}

// Without a price there are two cases: a card at the top class reads "Max", another one "-". The
// experience text is then empty, and its parent node is hidden along with it.
void CardDeckInfoUI::UpdateUpgradeOffer() {
  if (const std::optional<UpgradePrice> price = UpgradePriceOf(*cardDeckInfo_)) {
    costText_->SetText("-" + FormatAmount(price->silver));
    getExpText_->SetText(
        fmt::format(" +{}", DataMgr::Instance().GetCardGrowthInfo(cardDeckInfo_->classLevel)->gainExp_));
  } else {
    costText_->SetText(IsAtTopClass(*cardDeckInfo_) ? "Max" : "-");
    getExpText_->SetText("");
  }
  getExpText_->GetNode().Parent()->SetActive(!getExpText_->GetText().empty());
}

void CardDeckInfoUI::FillResultColumn(const ResultColumn& column, int classLevel, const StatSheet& sheet) {
  column[0]->SetText(std::to_string(classLevel));
  column[1]->SetText(sheet.rows[StatSheet::kAttack].value);
  column[2]->SetText(sheet.rows[StatSheet::kSpeed].value);
  column[3]->SetText(fmt::format("{}%", sheet.criticalDamage));
}

// Copies icons and titles from the detail's slots instead of working them out again, so
// UpdateStatInfo must have filled those slots first. It sets rows 1 and 2 and leaves the other
// entries of both arrays as they are.
void CardDeckInfoUI::NameResultRows() {
  static_assert(StatSheet::kAttack == 1 && StatSheet::kSpeed == 2, "the result's rows stand in the detail's order");
  // The detail names the speed after the skill, a cooldown for a general who does not attack; so does the result.
  for (const int row : {StatSheet::kAttack, StatSheet::kSpeed}) {
    upgradeResultStatImg_[row]->SetPicture(infoSlotIconImgs_[row]->GetPicture());
    upgradeResultStatText_[row]->SetText(infoSlotTitleTexts_[row]->GetText());
  }
}

}  // namespace Vask
