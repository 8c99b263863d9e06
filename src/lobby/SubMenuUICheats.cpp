/*
 * Gives a developer shortcuts that write straight into the shared profile and then close the menu.
 * Where a visible part of the lobby shows the changed value, the command refreshes it after the
 * write, since the profile does not announce changes itself. The shop reset is the exception: it
 * goes through the shop's own confirmation handler.
 */
#include "cards/CardManageUI.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/ui/PopupControlUI.h"
#include "core/util/Saturate.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "lobby/SubMenuUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kSilver = 1'000'000;
constexpr int kGold = 100'000;
constexpr int kTokens = 1000;
constexpr int kCopies = 10'000;
constexpr int kPointsPerTier = 200;
constexpr int kTickets = 40;

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }
LobbyUI& Lobby() { return *LobbyUI::Instance(); }

}  // namespace

void SubMenuUI::BindCheats(Binder& layout) {
  layout.Tap("OnCheatStage", &SubMenuUI::OnCheatStage);
  layout.Tap("OnCheatGoldSilver", &SubMenuUI::OnCheatGoldSilver);
  layout.Tap("OnCheatAwakenMaterial", &SubMenuUI::OnCheatAwakenMaterial);
  layout.Tap("OnCheatAddGeneralCard", &SubMenuUI::OnCheatAddGeneralCard);
  layout.Tap("OnCheatAddTierPoint", &SubMenuUI::OnCheatAddTierPoint);
  layout.Tap("OnCheatAddFreeTicket", &SubMenuUI::OnCheatAddFreeTicket);
  layout.Tap("OnCheatResetDayShop", &SubMenuUI::OnCheatResetDayShop);
}

// The array holds the highest cleared stage for each difficulty, so filling it clears the history
// stages up to MAX_HISTORY_STAGE on every difficulty at once.
void SubMenuUI::OnCheatStage() {
  Me().myStageHistoryHighStageIndex_.fill(DataMgr::MAX_HISTORY_STAGE);
  SetClose();
}

// The additions stop at the limit of the type, so repeated taps cannot overflow the amounts.
void SubMenuUI::OnCheatGoldSilver() {
  Me().moneySilver_ = SaturatingAdd(Me().moneySilver_, kSilver);
  Me().cashGold_ = SaturatingAdd(Me().cashGold_, kGold);
  Lobby().UpdateMyCash();
  Lobby().UpdateMyMoney();
  SetClose();
}

// Sets each token to 1000 instead of adding, so a second tap changes nothing and a larger stock
// shrinks.
void SubMenuUI::OnCheatAwakenMaterial() {
  Me().myToken_.fill(kTokens);
  SetClose();
}

void SubMenuUI::OnCheatAddGeneralCard() {
  for (const GeneralEntity& general : DataMgr::Instance().g_generalExcel) {
    // A general is added when both flags are 1; the others are left out.
    if (general.allUser == 1 && general.useUser == 1) Me().AddCardDeck(general.id, kCopies);
  }
  Lobby().ResetCriticalDamage();
  // Refreshed after the loop, so the list is rebuilt once for all the added cards.
  Lobby().cardManageUI_->UpdateCardDeckList();
  SetClose();
}

void SubMenuUI::OnCheatAddTierPoint() {
  // The gift grows with the current tier: tier 0 gets 200 points and tier 3 gets 800. The points
  // have to be in place before UpdateRankTier, and the battle page is refreshed after both.
  Me().pvpRankTierPoint_ = SaturatingAdd(Me().pvpRankTierPoint_, kPointsPerTier * (Me().pvpRankTier_ + 1));
  Me().UpdateRankTier();
  Lobby().lobbyBattleUI_->UpdateRankTierInfo();
  SetClose();
}

void SubMenuUI::OnCheatAddFreeTicket() {
  Me().gotchaTicketCnt_ = SaturatingAdd(Me().gotchaTicketCnt_, kTickets);
  Lobby().lobbyBattleUI_->UpdateGotchaTicketInfo();
  SetClose();
}

void SubMenuUI::OnCheatResetDayShop() {
  // Passes the answer that the popup would give, so the reset runs without asking the player.
  Lobby().shopUI_->OnShopResetConfirm(PopupControlUI::kConfirmed);
  SetClose();
}

}  // namespace Vask
