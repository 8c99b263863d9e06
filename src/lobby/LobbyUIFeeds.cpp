/*
 * Asks the server for the lobby's lists and passes the replies on to the shared data and the
 * screens. Each Send method names its handler, which stores the reply first and then redraws what
 * depends on it. The same requests are repeated when the game resumes and when the day changes.
 * Notices are the exception in that they are kept in the lobby itself, for the notice window to
 * show.
 */
#include <algorithm>

#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "events/AchieveUI.h"
#include "events/claims/Claims.h"
#include "events/mail/MailUI.h"
#include "events/milestones/EventLists.h"
#include "events/notices/TitleNoticeUI.h"
#include "lobby/ChallengeUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/Stamina.h"
#include "lobby/history/StageHistoryUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "title/account/QuestSync.h"

namespace Vask {

void LobbyUI::OnResume() {
  shopUI_->SendShopList();
  mailUI_->SendMailList();
  SendAchieveList();
  SendRefreshStamina();
  SendRegionLists();
}

void LobbyUI::RefreshForNewDay() {
  SendAchieveList();
  shopUI_->SendShopList();
  mailUI_->SendMailList();
  SendRefreshStamina();
  SendRegionLists();
  MyInfo& me = DataMgr::Instance().myInfo_g;
  // These counters are reset locally at once, without waiting for any of the replies requested
  // above.
  me.dayShopAdResetCnt_ = 0;
  me.dayShopSilverResetCnt_ = 0;
}

void LobbyUI::SendRegionLists() {
  SendNationConquestRegionList();
  SendNationSuppressionList();
}

void LobbyUI::SendAchieveList() {
  Request(&Api::achievementListApi).IgnoringOtherCodes().Send(this, &LobbyUI::OnAchieveList);
}

void LobbyUI::OnAchieveList(const Reply& reply) {
  const bool isNewDay = reply.Int("refreshAchievement") == 1;
  const auto quests = reply.OptionalList("achievements", QuestFlags::Read);

  // Every reply updates the achievements, but the daily missions are rebuilt, from the same list,
  // only when the server reports a new day.
  ApplyAchievements(quests);
  if (!isNewDay) return;
  RebuildDailyMissions(quests);
  achieveUI_->ResetDayQuestList();
}

void LobbyUI::SendRefreshStamina() {
  Request(&Api::refreashStaminaApi).IgnoringOtherCodes().Send(this, &LobbyUI::OnRefreshStamina);
}

void LobbyUI::OnRefreshStamina(const Reply& reply) {
  // Stored before the screens below are told to update, so that they do not draw the old stamina.
  Stamina::ApplyRefresh(reply);
  challengeUI_->UpdateStamina();
  lobbyBattleUI_->UpdateCoopStamina();
  lobbyBattleUI_->UpdateHistoryStamina();
  // A battle may return to the list before the game has heard of the refill that a new level brings.
  if (stageHistoryUI_->IsActive()) stageHistoryUI_->UpdateStamina();
}

void LobbyUI::CheckCashEventNotice() {
  Request request(&Api::cashEventListApi);
  HeedingRefusal(request).Send(this, &LobbyUI::OnCashEventList);
}

void LobbyUI::OnCashEventList(const Reply& reply) {
  if (!Accept(reply)) return;
  // Must come before UpdateCashEventNotice, which works out the marker from the stored totals and
  // claims.
  ApplyCashEventList(reply);
  UpdateCashEventNotice();
}

void LobbyUI::SendBuffEventList() {
  // The listed result codes reach OnBuffEventList, where Accept decides whether the reply may be
  // applied; other codes are ignored.
  Request::WithoutToken(&Api::buffEventListApi)
      .Field("appStore", static_cast<int>(DataMgr::Instance().systemInfo_g.StoreType))
      .Handling({kRefused, Reply::kLoggedInElsewhere, Reply::kSanctioned, Reply::kMaintenance})
      .IgnoringOtherCodes()
      .Send(this, &LobbyUI::OnBuffEventList);
}

void LobbyUI::OnBuffEventList(const Reply& reply) {
  if (Accept(reply)) ApplyBuffEventList(reply);
}

void LobbyUI::SendNoticeList() {
  // Emptied before the request goes out, so notices from an earlier list do not linger if no
  // usable reply comes.
  noticeList_.clear();
  Request(&Api::frontNoticeListApi).IgnoringOtherCodes().Send(this, &LobbyUI::OnNoticeList);
}

void LobbyUI::OnNoticeList(const Reply& reply) {
  noticeList_ = reply.OptionalList("frontNotice", [](const JsonObject& notice) {
    // The image and the link may be absent from a notice; the other fields are read as required
    // ones.
    return TitleNoticeData{notice.Int("noticeID"),   notice.String("title"),     notice.String("content"),
                           notice.StringOr("image"), notice.StringOr("urlLink"), notice.Int64("date")};
  });
  // Taking the smaller size means the list is cut but never padded with blank notices: with a
  // limit of 5, 8 notices become 5 and 3 stay 3.
  noticeList_.resize(std::min(noticeList_.size(), TitleNoticeUI::kMaxNotices));
  if (!noticeList_.empty()) noticeUI_->ShowUI();
}

}  // namespace Vask
