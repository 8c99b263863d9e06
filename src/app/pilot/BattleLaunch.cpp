/*
 * Takes the pilot straight into a battle by writing the shared state in DataMgr that the battle
 * scene reads when it starts. LaunchBattle runs the steps in order: tables and deck, a check of
 * the id, the start request when there is a login token, the choice of mode, and the load of the
 * scene. The id is checked before the server is asked, and the server is asked before the present
 * scene is torn down, so a LaunchError comes before that point. Waiting for a reply means ticking
 * the pilot, within a fixed limit.
 */
#include "app/pilot/BattleLaunch.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/pilot/Pilot.h"
#include "battle/BattleMainMgr.h"
#include "core/DataMgr.h"
#include "core/boot/AssetManager.h"
#include "core/net/Request.h"
#include "core/net/VaskNetworkManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"

namespace App {
using namespace Vask;
namespace {

constexpr Deck kStarterDeck{249, 30, 168, 115, 156};
constexpr int kFirstOccupyStage = 200000;
constexpr int kFirstSuppressStage = 100000;
/// The queue may hold a few calls of the present scene before ours.
constexpr int kReplyPatience = 600;

/// The stage or region to play; the first one unless the caller chose.
int CheckedId(BattleKind kind, std::optional<int> chosen) {
  const DataMgr& data = DataMgr::Instance();
  int id = chosen.value_or(0);
  // The practice modes have no stage or region, so for them an id is refused whatever its value.
  // The other kinds overwrite this with their own check.
  bool exists = !chosen;
  if (kind == BattleKind::General) {
    id = chosen.value_or(data.g_stageGeneralExcel.begin()->Id);
    exists = data.GetStageGeneral(id) != nullptr;
  } else if (kind == BattleKind::History) {
    id = chosen.value_or(data.g_stageStoryExcel.begin()->Id);
    exists = data.GetStageStory(id) != nullptr;
  } else if (kind == BattleKind::Occupy || kind == BattleKind::Suppress) {
    // Regions run from 0 to just below MAX, so the default of 0 passes, while -1 and MAX itself
    // are refused.
    exists = id >= 0 && id < (kind == BattleKind::Occupy ? int{OccupyRegion::MAX} : int{SuppressRegion::MAX});
  }
  if (!exists) throw LaunchError(fmt::format("this mode has no stage or region {}", id));
  return id;
}

// Stages count from 1, and each difficulty covers an equal block of them. With blocks of 10,
// stages 1 to 10 give 0 and stage 11 gives 1; without the subtraction, stage 10 would already fall
// into the next difficulty.
int DifficultyOf(int historyStage) {
  return (historyStage - 1) / (DataMgr::MAX_HISTORY_STAGE / DataMgr::MAX_HISTORY_DIFFICULTY);
}

// Empty for the practice modes and the general stages, which start without asking the server.
std::optional<Request> StartRequest(BattleKind kind, int id) {
  switch (kind) {
    case BattleKind::History:
      return Request(&Api::historyStartApi)
          .Field("difficulty", DifficultyOf(id))
          .Field("stage", id)
          .Field("generalId", 0);
    case BattleKind::Occupy: return Request(&Api::nationConquestStartApi).Field("regionID", id);
    case BattleKind::Suppress: return Request(&Api::nationSuppressionStartApi).Field("suppressionType", id);
    default: return std::nullopt;
  }
}

/// Keeps the profile in step with what the start cost.
void NoteCosts(BattleKind kind, const Reply& reply) {
  MyInfo& me = DataMgr::Instance().myInfo_g;
  // The field's present value is the fallback, so a key that the reply lacks leaves the profile
  // unchanged.
  const auto note = [&reply](std::string_view key, int& field) { field = reply.IntOr(key, field); };
  note("cashGold", me.cashGold_);
  if (kind == BattleKind::History) note("stamina", me.stamina_);
  note("conquestStamina", me.occupyStamina_);
  note("conquestPayTicket", me.occupyPayEnterCnt_);
  note("suppressionStamina", me.suppressStamina_);
  note("suppressionPayTicket", me.suppressPayEnterCnt_);
}

void AskServerToStart(Pilot& pilot, BattleKind kind, int id) {
  std::optional<Request> request = StartRequest(kind, id);
  if (!request) return;
  if (VaskNetworkManager::Instance() == nullptr) throw LaunchError("this scene cannot call the server");

  const Object caller;  // ends the handlers with this function
  // Stays empty until the handler has run, which keeps "no reply" apart from a reply with an error
  // code.
  std::optional<int> result;
  bool waiting = false;
  request->HandlingOtherCodes().Holding(waiting).Send(&caller, [&](const Reply& reply) {
    if (reply.Ok()) NoteCosts(kind, reply);
    result = reply.Result();
  });
  // The reply is handled while the pilot ticks, so a plain wait would not bring it. The limit ends
  // the loop when the server stays silent, and the empty result then becomes a LaunchError.
  for (int ticks = 0; waiting && ticks < kReplyPatience; ++ticks) pilot.Tick();
  if (!result) throw LaunchError("the start request failed");
  if (*result != Reply::kSuccess) throw LaunchError(fmt::format("the server refused the start with {}", *result));
}

/// A success that leaves the profile as it is, with the keys of all four uploads.
std::string ResultWithoutRewards(const std::string& /*url*/, const Form&) {
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  const std::pair<std::string_view, std::int64_t> kept[] = {
      {"accountLevel", me.accountLevel_},
      {"accountExp", me.accountCurrentExp_},
      {"moneySilver", me.moneySilver_},
      {"gotchaTicket", me.gotchaTicketCnt_},
      {"pvpRankPoint", me.pvpRankTierPoint_},
      {"pvpRankRanking", me.pvpRanking_},
      {"continueWinCnt", me.continueWinCnt_},
      {"seasonLevel", me.seasonPassLevel_},
      {"seasonStar", me.seasonPassPoint_},
      {"gainNation", me.myNation_},
      {"essenceOfPublicSentiment", me.myToken_[TokenType::PopularToken]},
      {"suppressionCertificate", me.myToken_[TokenType::SuppressToken]}};
  // The gains are zero and the pairs above repeat the present totals. The text opens a brace here,
  // each pair appends a piece such as ,"accountLevel":12 and the return closes the object.
  std::string text = R"({"result":0,"addPVPRankPoint":0,"addMoneySilver":0,"addGotchaTicket":0,"gainRoyalLetter":0)";
  for (const auto& [key, value] : kept) text += fmt::format(R"(,"{}":{})", key, value);
  return text + "}";
}

}  // namespace

std::optional<BattleKind> ParseBattleKind(std::string_view name) {
  // The order must match BattleKind, because the position found is cast to it: "history" stands at
  // 3, the value of BattleKind::History.
  constexpr std::array<std::string_view, 6> kNames{"practice", "coop-practice", "general",
                                                   "history",  "occupy",        "suppress"};
  const auto found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<BattleKind>(found - kNames.begin());
}

void LaunchBattle(Pilot& pilot, BattleKind kind, std::optional<int> id) {
  // Comes first because the check of the id reads the stage tables.
  PrepareForBattle();
  const int checkedId = CheckedId(kind, id);
  if (!DataMgr::Instance().loginToken_g.empty()) AskServerToStart(pilot, kind, checkedId);
  SelectBattle(kind, id);
  EnterBattle(pilot);
}

void PrepareForBattle() {
  DataMgr& data = DataMgr::Instance();
  if (!data.bTablesLoaded_) AssetManager::Bootstrap();
  MyInfo& me = data.myInfo_g;
  // A deck of default values counts as none. A deck that the player already has is kept.
  if (me.CurrentDeck() == Deck{}) {
    me.CurrentDeck() = kStarterDeck;
    for (const int generalId : kStarterDeck) me.AddCardDeck(generalId);
  }
  data.ResetCriticalDamage();
}

void SelectBattle(BattleKind kind, std::optional<int> id) {
  // Checked here too, since this step can be called on its own. A wrong id throws before the scene
  // is destroyed.
  const int place = CheckedId(kind, id);
  Scenes::Instance().Root().DestroyChildren();  // or it would run a last tick under the new flags

  DataMgr& data = DataMgr::Instance();
  // Each mode has its own flag, and BattleMainMgr tests them one after another, so one left over
  // from an earlier battle could decide the mode instead of the one set below.
  data.ClearModeFlags();
  data.isTutorialMode_g = false;
  switch (kind) {
    case BattleKind::Practice:
    case BattleKind::CoopPractice:
      data.bCooperationMode_g = kind == BattleKind::CoopPractice;
      data.pickEnemyNation_g = Random::Game().Range(0, NationType::MAX);
      break;
    case BattleKind::General:
      data.bStageGeneralMode_g = true;
      data.stageId_g = data.prevStageGeneralId_g = place;
      break;
    case BattleKind::History:
      data.bStageHistoryMode_g = true;
      data.stageId_g = place;
      if (id) data.stageHistoryDifficulty_g = DifficultyOf(place);
      data.stageHistoryInfo_g = data.GetStageStory(place);
      break;
    case BattleKind::Occupy:
      data.bNationOccupyMode_g = true;
      data.nationOccupyInfo_g.currentBattleRegion_ = place;
      // Region 3 becomes stage 200003 here and 100003 when suppressing. BattleMainMgr::OnStart
      // uses this number directly as the wave id of these two modes.
      data.stageId_g = kFirstOccupyStage + place;
      break;
    case BattleKind::Suppress:
      data.bNationSuppressMode_g = true;
      data.nationSuppressInfo_g.currentBattleRegion_ = place;
      data.stageId_g = kFirstSuppressStage + place;
      break;
  }
}

void EnterBattle(Pilot& pilot) {
  Time::SetScale(1);
  Scenes::Instance().Load("SceneBattle");
  // The load takes effect during this tick. The lines below use the manager of the new battle, so
  // they cannot move ahead of it.
  pilot.Tick();
  BattleMainMgr::Instance()->bMayShowTutorial_ = false;
  if (DataMgr::Instance().loginToken_g.empty()) VaskNetworkManager::Instance()->standIn_ = ResultWithoutRewards;
}

}  // namespace App
