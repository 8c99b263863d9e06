#pragma once

#include <cstdint>
#include <span>

#include "core/RunSingleton.h"
#include "engine/base/Math.h"

namespace Vask {

/// The flow of a real-time match, and the messages through which a battle tells the peer what happened on this side.
class PvpNetworkManager : public RunSingleton<PvpNetworkManager> {
 public:
  using Ints = std::span<const int>;

  // The search
  void OnPvpBattleStart();
  void OnCoopBattleStart();
  void OnCancelMatch();
  void StopBotGame();
  /// Tells the battle server `DataMgr::matchID_g`.
  void SendMatchId();
  /// Tells the peer `DataMgr::myRandomSeed_g`.
  void SendRandomSeed();

  // The local board
  void SendLoadingCompleted();
  void SendPlayerCreateUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex, int deckIndex, int roundTime);
  void SendPlayerUpgradeUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex);
  void SendPlayerCombineUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex, int slotIndexByCombineSource,
                                int deckIndex);
  void SendSyncUnit(Ints unitBuildIndex, Ints unitDeckIndex, Ints unitStarLevel);

  // Enemies
  void SendPlayerMiddleBossEnemySpwan(int frameIndex, int enemyIndex);
  void SendPlayerEnemySpwan(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy, int deckIndex);
  void SendPlayerEnemySpwanByBoss(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy, int deckIndex);
  void SendSyncEnemyDie(int frameIndex, int enemyIndex, int unitClass);

  // The course of the battle
  void SendSyncEnemyHp(int hp);
  void SendSyncResultData(std::span<const std::int64_t> damage, Ints kills);
  void SendSyncBossId(int bossId);
  void SendSyncBossClear();
  void SendGiveUp();
  void SendSyncGoBackground(int state);
  void SendAskTotalData();

  // Skills; each is stamped with the present frame
  void SendSyncSkillChangeStarGrade(int skillId, int skillObjectId, int listPosition, Engine::Vec2 startPos);
  void SendSyncSkillShield(int startBuildSlot, int targetBuildSlot);
  void SendSyncBossSkillSilent(int buildSlot);
  void SendSyncBossSkillMeteor(int listPosition);
  void SendSyncBossSkillAuthority(Ints listPositions, Ints deckIndices);
  void SendSyncBossSkillRoar(Ints buildSlots);

  bool bPlayerStartReady_ = false;
  bool bNetPlayerStartReady_ = false;
  bool bNetPlayerLoadingCompleted_ = false;
  bool bPlayerBossClear_ = false;
  bool bNetPlayerBossClear_ = false;
};

}  // namespace Vask
