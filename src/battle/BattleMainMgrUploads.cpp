// The result uploads, and what their replies credit.
#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleUI.h"
#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "core/ui/PopupControlUI.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"

namespace Vask {
namespace {

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

/// A first win counts for every difficulty, and takes nothing from one that is further.
int HighStage() {
  // The difficulty indexes an array, so one out of range is pulled to the nearest valid entry.
  const int difficulty =
      std::clamp(DataMgr::Instance().stageHistoryDifficulty_g, 0, DataMgr::MAX_HISTORY_DIFFICULTY - 1);
  return Me().myStageHistoryHighStageIndex_[difficulty];
}

// The stage counts only if it is no lower than the mark of the chosen difficulty. With marks 5 and
// 3 and the second chosen, stage 4 gives 5 and 4, while stage 2 becomes 0 and changes neither.
// This is worked out before the loop, which overwrites the mark it compares with.
void RaiseHighStages(int stageId) {
  auto& highStages = Me().myStageHistoryHighStageIndex_;
  const int reached = stageId >= HighStage() ? stageId : 0;
  for (int& high : highStages) high = std::min(std::max(high, reached), DataMgr::MAX_HISTORY_STAGE);
}

}  // namespace

// Used both for the upload and for crediting its reply, so the two agree on the stage as long as
// these settings are unchanged in between.
int BattleMainMgr::HistoryStageId() {
  const DataMgr& data = DataMgr::Instance();
  return data.stageHistoryInfo_g != nullptr ? data.stageHistoryInfo_g->Id : data.stageId_g;
}

// The common path of the result uploads: a good reply goes to credit first and then to the result
// screen, so the screen opens on the credited values. A refused one does neither.
void BattleMainMgr::Upload(Request& request, void (BattleMainMgr::*credit)(const Reply&)) {
  request.HandlingOtherCodes().Send(this, [this, credit](const Reply& reply) {
    if (!reply.Ok()) return OnUploadRefused(reply.Result());
    (this->*credit)(reply);
    ShowGameOver();
  });
}

// Confirm and cancel both lead to the next scene, with the time scale back at 1 and no next battle
// chosen. The result screen is not opened on this path.
void BattleMainMgr::OnUploadRefused(int code) {
  PopupControlUI& box = *battleUI_->popupUI_;
  box.ShowNotice(fmt::format("{} : {}", LocalText(DataMgr::TEXT_NETWORK_ERROR), code), PopupState::TitleConfirm);
  const auto leave = [this] {
    Time::SetScale(1);
    DataMgr::Instance().battleNextType_g = BattleNextType::None;
    battleUI_->GoNextScene();
  };
  box.OnConfirmCallBack.Subscribe(this, [leave](int) { leave(); });
  box.OnCancelCallBack.Subscribe(this, leave);
}

void BattleMainMgr::SendMatchGameResult(const std::string& matchId, int mode, const std::string& matchUserID,
                                        int result, int winUserSeasonpassPoint, int loseUserSeasonpassPoint) {
  Log::Debug("matchID : {}, mode : {}, matchUserID : {}, result : {}", matchId, mode, matchUserID, result);
  Log::Debug("winUserSeasonpassPoint : {}, loseUserSeasonpassPoint : {}", winUserSeasonpassPoint,
             loseUserSeasonpassPoint);
  Upload(Request(&Api::matchGameResultApi)
             .Field("matchID", matchId)
             .Field("mode", mode)
             .Field("matchUserID", matchUserID)
             .Field("result", result)
             .Field("gainWinerStar", winUserSeasonpassPoint)
             .Field("gainLoserStar", loseUserSeasonpassPoint),
         &BattleMainMgr::OnMatchGameResult);
}

void BattleMainMgr::OnMatchGameResult(const Reply& reply) {
  MyInfo me = Me();  // a copy until the whole reply is read
  me.accountLevel_ = reply.Int("accountLevel");
  me.accountCurrentExp_ = reply.Int("accountExp");
  me.pvpRankTierPoint_ = reply.Int("pvpRankPoint");
  // The best is worked out here, not read from the reply: with a best of 1200, 1180 points leave
  // it and 1230 raise it.
  me.pvpRankTierHighPoint_ = std::max(me.pvpRankTierHighPoint_, me.pvpRankTierPoint_);
  me.continueWinCnt_ = reply.Int("continueWinCnt");
  me.moneySilver_ = reply.Int64("moneySilver");
  me.gotchaTicketCnt_ = reply.Int("gotchaTicket");
  me.pvpRanking_ = reply.Int("pvpRankRanking");
  me.seasonPassLevel_ = reply.Int("seasonLevel");
  me.seasonPassPoint_ = reply.Int("seasonStar");
  const int rankPoints = reply.Int("addPVPRankPoint");
  const int silver = reply.Int("addMoneySilver");
  const int tickets = reply.Int("addGotchaTicket");
  // The field is optional, and its absence counts as false.
  const bool opponentFellFirst = reply.Has("opponentFellFirst") && reply.Bool("opponentFellFirst");

  Me() = std::move(me);
  resultAddRankPoint_ = rankPoints;
  resultGetSilver_ = silver;
  resultGetCardTicket_ = tickets;

  // The word of that fall was still on its way when this castle fell.
  if (opponentFellFirst && !bWinPlayer_) {
    // SetWinner is called directly because the battle is already over and GameOver returns at
    // once. SyncEnemyHp therefore just brings the second castle to 0 on screen. The mission is
    // reported here since ReportMatch passed it over for a loss.
    SetWinner(true);
    SyncEnemyHp(0);
    ReportMission(MissionType::PvpWinCnt);
  }
}

void BattleMainMgr::SendHistoryResult(int result, int difficulty, int stage) {
  Log::Debug("stage : {}, difficulty : {}, result : {}", stage, difficulty, result);
  Upload(Request(&Api::historyResultApi).Field("result", result).Field("difficulty", difficulty).Field("stage", stage),
         &BattleMainMgr::OnHistoryResult);
}

void BattleMainMgr::OnHistoryResult(const Reply& reply) {
  const int level = reply.Int("accountLevel");
  const int exp = reply.Int("accountExp");
  const int tickets = reply.Int("gotchaTicket");
  const int essence = reply.Int("essenceOfPublicSentiment");

  Me().accountLevel_ = level;
  Me().accountCurrentExp_ = exp;
  Me().gotchaTicketCnt_ = tickets;
  // The reply holds the new total, and the exchange returns the old one: 10 to 12 sets the flag,
  // 12 to 12 does not.
  resultGetPopularToken_ = essence > std::exchange(Me().myToken_[TokenType::PopularToken], essence);
  // Must precede RaiseHighStages: with a mark of 6, stage 7 is a first clear, but once the mark is
  // 7 it no longer is.
  resultFirstClear_ = bWinPlayer_ && HistoryStageId() > HighStage();
  if (bWinPlayer_) RaiseHighStages(HistoryStageId());
}

void BattleMainMgr::SendNationConquestResult(int regionID, int wave, int contributiveness) {
  Log::Debug("wave : {}", wave);
  Upload(Request(&Api::nationConquestResultApi)
             .Field("regionID", regionID)
             .Field("wave", wave)
             .Field("contributiveness", contributiveness),
         &BattleMainMgr::OnNationConquestResult);
}

void BattleMainMgr::OnNationConquestResult(const Reply& reply) {
  const std::int64_t silver = reply.Int64("moneySilver");
  const int addedSilver = reply.Int("addMoneySilver");
  const int nation = reply.Int("gainNation");
  const int letters = reply.Int("gainRoyalLetter");

  Me().moneySilver_ = silver;
  resultGetSilver_ = addedSilver;
  // The nation indexes myToken_, so one out of range ends the crediting here; the silver above is
  // already in.
  if (nation < 0 || nation >= NationType::MAX) return;
  resultNationTokenType_ = nation;
  resultGetNationToken_ = letters;
  // Letters are a gain and are added on, whereas the silver above is a total and replaces the old
  // one.
  Me().myToken_[nation] = SaturatingAdd(Me().myToken_[nation], letters);
}

void BattleMainMgr::SendNationSuppressionResult(int suppressionType, int wave, int contributiveness) {
  Upload(Request(&Api::nationSuppressionResultApi)
             .Field("suppressionType", suppressionType)
             .Field("wave", wave)
             .Field("contributiveness", contributiveness),
         &BattleMainMgr::OnNationSuppressionResult);
}

void BattleMainMgr::OnNationSuppressionResult(const Reply& reply) {
  const std::int64_t silver = reply.Int64("moneySilver");
  const int addedSilver = reply.Int("addMoneySilver");
  const int certificates = reply.Int("suppressionCertificate");

  Me().moneySilver_ = silver;
  resultGetSilver_ = addedSilver;
  // Certificates come as a total, so the gain to show is the difference: 40 before and 55 now give
  // 15.
  const int before = std::exchange(Me().myToken_[TokenType::SuppressToken], certificates);
  resultNationSuppressTokenType_ = SaturatingSub(certificates, before);
}

}  // namespace Vask
