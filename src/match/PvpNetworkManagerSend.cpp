// What the battle tells the peer.
#include "core/DataMgr.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"
#include "match/SocketNetworkManager.h"

namespace Vask {
namespace {

// The type of an argument picks the `AddPacket` overload, and its place picks the name the peer
// reads it by, so reordering the arguments of a call below changes the wire format. For example
// `Send(CMD_UPGRADE_UNIT, 120, 150, 4)` becomes "cmd" 201 with "arg1" 120, "arg2" 150 and "arg3"
// 4.
template <class... Args>
void Send(PacketNumber cmd, const Args&... args) {
  SocketNetworkManager::Instance().SendPacket(cmd, args...);
}

// The frame is read when the packet is built, so it tells when the news was sent. `CmdHandler`
// must exist by then, since the pointer is followed as it is.
int Frame() { return CmdHandler::Instance()->frameIndex_; }
const std::string& Me() { return DataMgr::Instance().userID_g; }

}  // namespace

// The id has to be "arg1": the receiving `DispatchPacket` compares that argument with its
// `matchUserID_g` before it acts on this command.
void PvpNetworkManager::SendLoadingCompleted() { Send(CMD_LOADING_COMPLETED, Me()); }

void PvpNetworkManager::SendPlayerCreateUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex,
                                                int deckIndex, int roundTime) {
  // Both frames come from the caller and not from `Frame()`, so the command keeps the frames it
  // was planned for even if it is sent later.
  Send(CMD_CREATE_UNIT, frameIndex, unitActivateFrameIndex, slotIndex, deckIndex, roundTime);
}

void PvpNetworkManager::SendPlayerUpgradeUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex) {
  Send(CMD_UPGRADE_UNIT, frameIndex, unitActivateFrameIndex, slotIndex);
}

void PvpNetworkManager::SendPlayerCombineUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex,
                                                 int slotIndexByCombineSource, int deckIndex) {
  Send(CMD_COMBINE_UNIT, frameIndex, unitActivateFrameIndex, slotIndex, slotIndexByCombineSource, deckIndex);
}

void PvpNetworkManager::SendSyncUnit(Ints unitBuildIndex, Ints unitDeckIndex, Ints unitStarLevel) {
  // Each list is one argument, here "arg3" to "arg5". An empty one is still written, as "[]", so
  // the arguments after it keep their numbers.
  Send(CMD_Sync_Unit, Me(), Frame(), unitBuildIndex, unitDeckIndex, unitStarLevel);
}

void PvpNetworkManager::SendPlayerMiddleBossEnemySpwan(int frameIndex, int enemyIndex) {
  Send(CMD_Middle_Boss_Enemy_Spwan, frameIndex, enemyIndex);
}

void PvpNetworkManager::SendPlayerEnemySpwan(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy,
                                             int deckIndex) {
  // The flag travels as 1 or 0, not as a JSON true or false; `PacketReader` has no operation for a
  // boolean.
  Send(CMD_Enemy_Spwan, frameIndex, enemyIndex, unitClass, int{bFastEnemy}, deckIndex);
}

void PvpNetworkManager::SendPlayerEnemySpwanByBoss(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy,
                                                   int deckIndex) {
  // The arguments are those of `CMD_Enemy_Spwan` in the same order; the number alone, 206 instead
  // of 204, tells the two apart.
  Send(CMD_Enemy_SpwanByBoss, frameIndex, enemyIndex, unitClass, int{bFastEnemy}, deckIndex);
}

void PvpNetworkManager::SendSyncEnemyDie(int frameIndex, int enemyIndex, int unitClass) {
  Send(CMD_Sync_Enemy_Die, frameIndex, enemyIndex, unitClass);
}

// The value leads and the id comes last, unlike in `SendSyncUnit`.
void PvpNetworkManager::SendSyncEnemyHp(int hp) { Send(CMD_Sync_Enemy_HP, hp, Frame(), Me()); }

void PvpNetworkManager::SendSyncResultData(std::span<const std::int64_t> damage, Ints kills) {
  // `damage` takes the 64-bit overload and `kills` the int one. Both are written as plain digits,
  // so a large total loses nothing.
  Send(CMD_Sync_Result_Data, damage, kills, Frame());
}

// This is 104. `DispatchPacket` itself handles 105, `CMD_Start_BOSS_ID`, and passes this one on to
// `PeerMirror`, which needs a running battle.
void PvpNetworkManager::SendSyncBossId(int bossId) { Send(CMD_Sync_BOSS_ID, bossId); }

void PvpNetworkManager::SendSyncBossClear() { Send(CMD_Sync_BossClear); }

void PvpNetworkManager::SendGiveUp() { Send(CMD_Give_Up); }

void PvpNetworkManager::SendSyncGoBackground(int state) { Send(CMD_Sync_Go_Background, state); }

void PvpNetworkManager::SendAskTotalData() { Send(CMD_Ask_Total_Data, Me()); }

void PvpNetworkManager::SendSyncTotalData(int roundTime, Ints unitBuildIndex, Ints unitDeckIndex, Ints unitStarLevel,
                                          Ints deckLevels) {
  // The id, the round time and the frame come first, so the three board lists are "arg4" to "arg6"
  // here, against "arg3" to "arg5" in `SendSyncUnit`.
  Send(CMD_Sync_Total_Data, Me(), roundTime, Frame(), unitBuildIndex, unitDeckIndex, unitStarLevel, deckLevels);
}

void PvpNetworkManager::SendSyncSkillChangeStarGrade(int skillId, int skillObjectId, int listPosition, Vec2 startPos) {
  // The place fills "arg5" to "arg7". `PacketReader::Position` reads three coordinates and rejects
  // the packet if the last is absent, so the zero has to be sent although the board has no depth.
  Send(CMD_Sync_SkillChangeStarGrade, Frame(), skillId, skillObjectId, listPosition, startPos.x, startPos.y, 0.0f);
}

void PvpNetworkManager::SendSyncSkillShield(int startBuildSlot, int targetBuildSlot) {
  Send(CMD_Sync_SkillShield, Frame(), startBuildSlot, targetBuildSlot);
}

void PvpNetworkManager::SendSyncBossSkillSilent(int buildSlot) { Send(CMD_SyncBossSkillSilent, Frame(), buildSlot); }

void PvpNetworkManager::SendSyncBossSkillMeteor(int listPosition) {
  Send(CMD_SyncBossSkillMeteor, Frame(), listPosition);
}

void PvpNetworkManager::SendSyncBossSkillAuthority(Ints listPositions, Ints deckIndices) {
  Send(CMD_SyncBossSkillAuthority, Frame(), listPositions, deckIndices);
}

void PvpNetworkManager::SendSyncBossSkillRoar(Ints buildSlots) { Send(CMD_SyncBossSkillRoar, Frame(), buildSlots); }

}  // namespace Vask
