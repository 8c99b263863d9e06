#include <algorithm>
#include <utility>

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
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

/// A quest as the server knows it.
struct QuestState {
  enum Type : int { kDailyMission = 0, kAchievement = 1 };

  static QuestState Read(const JsonObject& quest) {
    return {quest.Int("achievementID"), quest.Int("achievementType"), quest.Bool("achievementGain"),
            quest.Bool("achievementDone")};
  }
  void ApplyTo(MyQuestData& quest) const {
    quest.bGetReward_ = claimed;
    quest.bComplted_ = done;
  }

  int id;
  int type;
  bool claimed;
  bool done;
};

}  // namespace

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
  const auto states = reply.OptionalList("achievements", QuestState::Read);

  DataMgr& data = DataMgr::Instance();
  std::vector<MyQuestData>& dayQuests = data.myAchieve_g.myDayQuestList_;
  if (isNewDay) dayQuests.clear();
  for (const QuestState& state : states) {
    if (state.type == QuestState::kAchievement) {
      if (MyQuestData* achievement = data.GetMyAchieve(state.id)) state.ApplyTo(*achievement);
    } else if (state.type == QuestState::kDailyMission && isNewDay) {
      if (const MissionEntity* row = data.GetMission(state.id)) {
        state.ApplyTo(dayQuests.emplace_back(MyQuestData::Of(*row)));
      }
    }
  }
  if (!isNewDay) return;
  achieveUI_->ResetDayQuestList();
  data.SaveAchieve();
}

void LobbyUI::SendRefreshStamina() {
  Request(&Api::refreashStaminaApi).IgnoringOtherCodes().Send(this, &LobbyUI::OnRefreshStamina);
}

void LobbyUI::OnRefreshStamina(const Reply& reply) {
  Stamina::ApplyRefresh(reply);
  challengeUI_->UpdateStamina();
  lobbyBattleUI_->UpdateCoopStamina();
  lobbyBattleUI_->UpdateHistoryStamina();
}

void LobbyUI::CheckCashEventNotice() {
  Request request(&Api::cashEventListApi);
  HeedingRefusal(request).Send(this, &LobbyUI::OnCashEventList);
}

void LobbyUI::OnCashEventList(const Reply& reply) {
  if (!Accept(reply)) return;
  ApplyCashEventList(reply);
  UpdateCashEventNotice();
}

void LobbyUI::SendBuffEventList() {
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
  noticeList_.clear();
  Request(&Api::frontNoticeListApi).IgnoringOtherCodes().Send(this, &LobbyUI::OnNoticeList);
}

void LobbyUI::OnNoticeList(const Reply& reply) {
  noticeList_ = reply.OptionalList("frontNotice", [](const JsonObject& notice) {
    return TitleNoticeData{notice.Int("noticeID"),   notice.String("title"),     notice.String("content"),
                           notice.StringOr("image"), notice.StringOr("urlLink"), notice.Int64("date")};
  });
  noticeList_.resize(std::min(noticeList_.size(), TitleNoticeUI::kMaxNotices));
  if (!noticeList_.empty()) noticeUI_->ShowUI();
}

}  // namespace Vask
