/*
 * Fills the lobby's header from the player's stored data: money, name, tier, level and the small
 * markers. ShowHeader draws it all once on entry with the markers off, and the separate update
 * methods redraw single parts when a reply has changed them. Nothing here asks the server, so the
 * data must be stored before an update is called.
 */
#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

const MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

/// In full while the header has room for it; beyond that in whole billions or trillions.
std::string FormatSilver(int64_t silver) {
  constexpr int64_t kBillion = 1'000'000'000;
  constexpr int64_t kTrillion = 1000 * kBillion;
  // Up to 9,999,999,999 the amount is written in full. Above that the division drops the remainder
  // and does not round: 12,900,000,000 is shown as 12 with a B, and the T takes over at 10,000
  // billion.
  if (silver < 10 * kBillion) return FormatAmount(silver);
  return silver < 10 * kTrillion ? FormatAmount(silver / kBillion) + "B" : FormatAmount(silver / kTrillion) + "T";
}

}  // namespace

void LobbyUI::ShowHeader() {
  UpdateMyCash();
  UpdateMyMoney();
  UpdateMyNickName();
  UpdateMyTierInfo();
  UpdateMyAccountInfo();
  const int nation = Me().myNation_;
  const bool isKnownNation = nation >= 0 && nation < NationType::MAX;
  // A nation outside the known range makes the icon fully transparent, and no colour is looked up
  // for it.
  nationIcon_->SetColor(isKnownNation ? DataMgr::Instance().GetNationRankColor(nation) : kBlack.WithAlpha(0));
  ShowMailMarkers(false);
  cashEventNotice_->SetActive(false);
}

void LobbyUI::UpdateMyCash() { cashGoldText_->SetText(FormatAmount(Me().cashGold_)); }

void LobbyUI::UpdateMyMoney() { moneySilverText_->SetText(FormatSilver(Me().moneySilver_)); }

void LobbyUI::UpdateMyNickName() { nickNameText_->SetText(Me().myNickName_); }

void LobbyUI::UpdateMyTierInfo() {
  if (const PvpTierEntity* row = DataMgr::Instance().GetPvpTier(Me().pvpRankTier_)) {
    // The tier texts have consecutive ids, so the row's tier is an offset from the first: 0 gives
    // that text itself, 2 the one two further on. Without a row the old text stays.
    tierNameText_->SetTextId(DataMgr::TEXT_PVP_TIER_1 + row->tier);
  }
}

void LobbyUI::UpdateMyAccountInfo() {
  const MyInfo& me = Me();
  accountLevelText_->SetText(std::to_string(me.accountLevel_));
  // Tested before the table is consulted, since the highest level shows a full bar and needs no
  // row.
  if (me.accountLevel_ >= DataMgr::MAX_ACCOUNT_LEVEL) {
    accountExpText_->SetText("MAX");
    expBar_->SetValue(1);
  } else if (const AccountEntity* row = DataMgr::Instance().GetAccountInfo(me.accountLevel_)) {
    accountExpText_->SetText(fmt::format("{}/{}", me.accountCurrentExp_, row->NeedExp));
    // Both sides are converted first, because dividing whole numbers would give 0 until the level
    // is complete: 150 of 600 should fill the bar to 0.25.
    expBar_->SetValue(static_cast<float>(me.accountCurrentExp_) / static_cast<float>(row->NeedExp));
  }
}

void LobbyUI::SetLobbyUI() { UpdateMyTierInfo(); }

void LobbyUI::ShowMailMarkers(bool show) {
  mailRedDot_->SetActive(show);
  mailSubRedDot_->SetActive(show);
}

void LobbyUI::UpdateCashEventNotice() {
  bool claimable = false;
  for (int id = 1; id <= DataMgr::MAX_CASH_EVENT_LEVEL && !claimable; ++id) {
    const CashEventEntity* milestone = DataMgr::Instance().GetCashEvent(id);
    // Milestone ids start at 1 but the claim flags at 0, so milestone 3 is looked up in flag 2.
    // The loop stops at the first milestone that is paid for and unclaimed.
    claimable =
        milestone != nullptr && Me().eventTotalCashGold_ >= milestone->BuyGold && !Me().bReceiveCashEvent_[id - 1];
  }
  cashEventNotice_->SetActive(claimable);
}

}  // namespace Vask
