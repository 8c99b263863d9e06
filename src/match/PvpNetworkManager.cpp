#include "match/PvpNetworkManager.h"

namespace Vask {

// TODO(issue 8): the search for an opponent.
void PvpNetworkManager::OnPvpBattleStart() {}
void PvpNetworkManager::OnCoopBattleStart() {}
void PvpNetworkManager::OnCancelMatch() {}
void PvpNetworkManager::StopBotGame() {}
void PvpNetworkManager::SendMatchId() {}
void PvpNetworkManager::SendRandomSeed() {}

// TODO(issue 8): each of these writes its packet to the battle-server link.
void PvpNetworkManager::SendLoadingCompleted() {}
void PvpNetworkManager::SendPlayerCreateUnitCmd(int, int, int, int, int) {}
void PvpNetworkManager::SendPlayerUpgradeUnitCmd(int, int, int) {}
void PvpNetworkManager::SendPlayerCombineUnitCmd(int, int, int, int, int) {}
void PvpNetworkManager::SendSyncUnit(Ints, Ints, Ints) {}
void PvpNetworkManager::SendPlayerMiddleBossEnemySpwan(int, int) {}
void PvpNetworkManager::SendPlayerEnemySpwan(int, int, int, bool, int) {}
void PvpNetworkManager::SendPlayerEnemySpwanByBoss(int, int, int, bool, int) {}
void PvpNetworkManager::SendSyncEnemyDie(int, int, int) {}
void PvpNetworkManager::SendSyncEnemyHp(int) {}
void PvpNetworkManager::SendSyncResultData(std::span<const std::int64_t>, Ints) {}
void PvpNetworkManager::SendSyncBossId(int) {}
void PvpNetworkManager::SendSyncBossClear() {}
void PvpNetworkManager::SendGiveUp() {}
void PvpNetworkManager::SendSyncGoBackground(int) {}
void PvpNetworkManager::SendAskTotalData() {}
void PvpNetworkManager::SendSyncSkillChangeStarGrade(int, int, int, Engine::Vec2) {}
void PvpNetworkManager::SendSyncSkillShield(int, int) {}
void PvpNetworkManager::SendSyncBossSkillSilent(int) {}
void PvpNetworkManager::SendSyncBossSkillMeteor(int) {}
void PvpNetworkManager::SendSyncBossSkillAuthority(Ints, Ints) {}
void PvpNetworkManager::SendSyncBossSkillRoar(Ints) {}

}  // namespace Vask
