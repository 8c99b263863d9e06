/*
 * Answers what kind of battle is running, from the mode flags and battle records in DataMgr.
 * Nothing is cached here, so each answer follows the shared state at the moment of the call.
 */
#include "battle/ui/BattleKind.h"

#include "core/DataMgr.h"

namespace Vask {

BattleKind CurrentBattleKind() {
  const DataMgr& data = DataMgr::Instance();
  // The order decides: stage flags win over nation flags, and both over the cooperation flag. A
  // stage with bCooperationMode_g set is still Stage.
  if (data.bStageGeneralMode_g || data.bStageHistoryMode_g) return BattleKind::Stage;
  if (data.bNationOccupyMode_g || data.bNationSuppressMode_g) return BattleKind::Nation;
  return data.bCooperationMode_g ? BattleKind::CoopWaves : BattleKind::Duel;
}

bool IsMatchedBattle() {
  const DataMgr& data = DataMgr::Instance();
  // A replay keeps the flags of the match that it shows.
  return !data.bReplayMode_g && (data.bPvpMode_g || data.bPvpBotMode_g);
}

std::string NationBattleTitle() {
  const DataMgr& data = DataMgr::Instance();
  const bool occupy = data.bNationOccupyMode_g;
  // The region number is an offset from the first region's text, so 0 gives that first text
  // itself.
  const int region = occupy ? DataMgr::TEXT_REGION_STATE_1 + data.nationOccupyInfo_g.currentBattleRegion_
                            : DataMgr::TEXT_REGION_SUPPRESS_1 + data.nationSuppressInfo_g.currentBattleRegion_;
  const int mode = occupy ? DataMgr::TEXT_CHALLENGE_MAIN_MENU_NAME_1 : DataMgr::TEXT_CHALLENGE_MAIN_MENU_NAME_2;
  return LocalText(region) + " - " + LocalText(mode);
}

bool HasNextHistoryStage() {
  const DataMgr& data = DataMgr::Instance();
  // Stages follow one another by Id: after stage 7, the next exists only if Id 8 is found.
  return data.stageHistoryInfo_g != nullptr && data.GetStageStory(data.stageHistoryInfo_g->Id + 1) != nullptr;
}

}  // namespace Vask
