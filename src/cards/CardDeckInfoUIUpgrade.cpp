/*
 * Carries a class upgrade from the tap to the end of its result panel. OnUpgradeButton checks the
 * price, sets isLevelUpEffectState_ and sends the request; the answer changes account and card,
 * and the panel plays if the same card is still open. The panel ends by its timer, by a skip or,
 * in the tutorial, by an earlier timer, and each of these ways goes through DisableLevelUpEffect.
 */
#include <fmt/format.h>

#include "cards/CardDeckInfoUI.h"
#include "cards/CardProgress.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "engine/draw/Text.h"
#include "events/AccountLvUpUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kUpgradeSound = 9;
constexpr float kNewValuesDelay = 0.1f;
constexpr float kResultSeconds = 4;
constexpr float kTutorialResultSeconds = 1;

// Reads the whole reply before the first write, so that a read that throws leaves account and card
// unchanged.
void ApplyUpgrade(const Reply& reply, CardDeckInfo& card) {
  const int accountLevel = reply.Int("accountLevel", 1);
  const int accountExp = reply.Count("accountExp");
  const int64_t silver = reply.Int64("moneySilver");
  const int stamina = reply.Count("stamina");
  const int classLevel = reply.Int("generalClass", 1, DataMgr::MAX_CLASS_LEVEL);
  const int copies = reply.Count("generalCount");

  MyInfo& me = DataMgr::Instance().myInfo_g;
  me.accountLevel_ = accountLevel;
  me.accountCurrentExp_ = accountExp;
  me.moneySilver_ = silver;
  me.stamina_ = stamina;
  card.classLevel = classLevel;
  card.haveCnt = copies;
}

}  // namespace

void CardDeckInfoUI::OnUpgradeButton() {
  if (isLevelUpEffectState_) return OnUpgradeAniSkip();
  LobbyUI::Instance()->AdvanceTutorial();
  PlaySound(kUpgradeSound);
  if (!cardDeckInfo_ || !CanPayUpgrade() || isNetworkProcess_) return;
  // Set before sending, so that AcceptTap turns other taps away while the answer is awaited; the
  // request's failure handler clears it again.
  isLevelUpEffectState_ = true;
  SendUpgradeGeneral(cardDeckInfo_->id);
  RedrawDeckPage();
}

bool CardDeckInfoUI::CanPayUpgrade() {
  const std::optional<UpgradePrice> price = UpgradePriceOf(*cardDeckInfo_);
  if (!price) return false;
  // Copies are tested before silver, so a player short of both gets the toast and not the offer to
  // visit the shop.
  if (cardDeckInfo_->haveCnt < price->copies) {
    ShowToast(DataMgr::TEXT_NOT_ENOUGH_GENERAL);
    return false;
  }
  if (DataMgr::Instance().myInfo_g.moneySilver_ < price->silver) {
    PopupControlUI& box = *LobbyUI::Instance()->poupUI_;
    box.ShowNotice(LocalText(DataMgr::TEXT_NOT_ENOUGH_COST_GOTO_SHOP), PopupState::ConfirmCancel);
    box.OnConfirmCallBack.Subscribe(this, &CardDeckInfoUI::OnConfirmGoShop);
    return false;
  }
  return true;
}

void CardDeckInfoUI::OnConfirmGoShop(int) {
  PlaySound(Sounds::kButton);
  Close();
  LobbyUI::Instance()->GoToPage(LobbyPage::Shop);
}

void CardDeckInfoUI::SendUpgradeGeneral(int generalId) {
  Request(&Api::upgradeGeneralApi)
      .Field("generalID", generalId)
      .Holding(isNetworkProcess_)
      .OnFailure([this] { DisableLevelUpEffect(); })
      .Send(this, &CardDeckInfoUI::OnUpgradeGeneral, cardDeckInfo_);
}

void CardDeckInfoUI::OnUpgradeGeneral(const Reply& reply, const CardPtr& card) {
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  // The former levels and stats are taken before ApplyUpgrade, which overwrites the same account
  // and card in place.
  const int formerAccountLevel = me.accountLevel_;
  const int formerClassLevel = card->classLevel;
  const StatSheet former = MakeStatSheet(*card, {});
  ApplyUpgrade(reply, *card);

  LobbyUI& lobby = *LobbyUI::Instance();
  lobby.ResetCriticalDamage();
  // The player may have moved on to another card, or left, while the request was on its way.
  if (IsActive() && card == cardDeckInfo_) {
    PlayUpgradeResult(formerClassLevel, former);
  } else {
    UpdateStatInfo();
  }
  // This call has to come after PlayUpgradeResult, whose CancelCalls would otherwise drop it.
  if (me.accountLevel_ > formerAccountLevel) CallLater(kResultSeconds, &CardDeckInfoUI::ShowLevelUpEffect);

  lobby.UpdateMyMoney();
  lobby.UpdateMyAccountInfo();
  RedrawDeckPage();
  lobby.lobbyBattleUI_->UpdateCardDeck();
  lobby.lobbyBattleUI_->UpdateHistoryStamina();
  lobby.nationOccupyUI_->UpdateStamina();
  lobby.nationSuppressUI_->UpdateStamina();
}

void CardDeckInfoUI::PlayUpgradeResult(int formerClassLevel, const StatSheet& former) {
  // The card already has its new class, so the former one is passed in: going from 4 to 5 shows
  // the gain of class 4. If no entry is found, the text reads "+0".
  const CardGrowthInfo* growth = DataMgr::Instance().GetCardGrowthInfo(formerClassLevel);
  resultExpText_->SetText(fmt::format("+{}", growth != nullptr ? growth->gainExp_ : 0));
  FillResultColumn(upgradePrveStatText_, formerClassLevel, former);
  NameResultRows();
  // Cleared before the delayed UpdateStatInfo runs, which would otherwise add the old preview to
  // the new class.
  preview_ = {};

  CancelCalls();
  CallLater(kNewValuesDelay, &CardDeckInfoUI::UpdateClassLevel);
  CallLater(kNewValuesDelay, &CardDeckInfoUI::UpdateStatInfo);
  CallLater(kResultSeconds, &CardDeckInfoUI::DisableLevelUpEffect);
  if (LobbyUI::Instance()->IsTutorialShown()) CallLater(kTutorialResultSeconds, &CardDeckInfoUI::OnUpgradeAniSkip);
  // A back press while the request was on its way may have cleared the flag, so it is set again
  // for the panel.
  isLevelUpEffectState_ = true;
  levelUpAni_->SetActive(true);
}

void CardDeckInfoUI::OnUpgradeAniSkip() {
  if (isLevelUpEffectState_) OnCloseUpgradeResult();
}

void CardDeckInfoUI::OnCloseUpgradeResult() {
  // A skip within the first 0.1 seconds also cancels the two delayed updates of the new values, so
  // both are made here at once.
  CancelCalls();
  DisableLevelUpEffect();
  UpdateClassLevel();
  UpdateStatInfo();
}

void CardDeckInfoUI::DisableLevelUpEffect() {
  isLevelUpEffectState_ = false;
  levelUpAni_->SetActive(false);
}

void CardDeckInfoUI::ShowLevelUpEffect() { LobbyUI::Instance()->levelUpUI_->SetEnableUI(true); }

}  // namespace Vask
