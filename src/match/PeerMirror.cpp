/*
 * Decodes one packet of the peer and applies it to the running battle. Apply picks a receiver by
 * the packet's number; the receiver reads its arguments through PacketReader and then acts along
 * one of two paths. Summons, level-ups and merges are stamped with a due frame and go to the
 * CmdHandler queue, while shields, most boss skills and board snapshots first call CatchUpWithPeer
 * and then act at once. The guest also takes its frame counter, round time and bosses from the
 * room master, so IsRoomMaster decides whether some packets have an effect.
 */
#include "match/PeerMirror.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "battle/ui/BattleUI.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"
#include "match/SocketNetworkManager.h"
#include "match/link/PacketReader.h"

namespace Vask {
namespace {

using Range = PacketReader::Range;

constexpr int kFramesInASecond = 60;
/// No peer's counter is further ahead than this, even after this game has been in the background.
constexpr int kWidestLead = 10 * 60 * kFramesInASecond;
/// A command that waits for its frame holds back the player's own, so none waits longer than this.
constexpr int kLongestWait = 2 * kFramesInASecond;

constexpr Range kRoundTime{0, 60 * 60};
constexpr Range kEnemyClass{0, EnemyClass::Last};
// Negative hit points are let through on reading; RPCSyncEnemyHp raises them to 0.
constexpr Range kCastleHp{JsonObject::kMin, DataMgr::MAX_CASTLE_HP};

CmdHandler& Queue() { return *CmdHandler::Instance(); }
bool IsRoomMaster() { return DataMgr::Instance().bRoomMaster_g; }

/// What the peer did at that frame is due then, unless the counters have drifted too far apart to wait for it.
int DueBy(int counter, int peerFrame) { return peerFrame - counter > kLongestWait ? counter : peerFrame; }

}  // namespace

// Keeps a reference to the packet, which must outlive this object. The battle must already have a
// current game mode, since it is dereferenced here.
PeerMirror::PeerMirror(const PacketReader& packet)
    : packet_(packet),
      battle_(*BattleMainMgr::Instance()),
      mode_(*battle_.currentGameMode_),
      mirror_(*NetPlayGameControl::Instance()) {}

void PeerMirror::Apply() const {
  const int number = packet_.Number();
  // The score follows the fall of the castle, and nothing else matters then.
  if (number == CMD_Sync_Result_Data) return RPCSyncResultData();
  // Once the battle is over every packet except the result is ignored, so a late spawn or skill
  // cannot change a finished board.
  if (battle_.bGameOver_) return;

  switch (number) {
    case CMD_Sync_Enemy_HP: return RPCSyncEnemyHp();
    case CMD_Sync_BOSS_ID: return RPCSyncBossId();
    case CMD_Give_Up: return battle_.GameOver(true);
    case CMD_Ask_Total_Data: return RPC_AskTotalData();
    case CMD_Sync_Total_Data: return RPC_SyncTotalData();
    case CMD_Sync_Go_Background: return Log::Debug("enemy background state : {}", packet_.Int(1, PacketReader::kAny));
    case CMD_CREATE_UNIT: return RPCNetPlayerCreateUnitCmd();
    case CMD_UPGRADE_UNIT: return RPCNetPlayerUpgradeUnitCmd();
    case CMD_COMBINE_UNIT: return RPCNetPlayerCombineUnitCmd();
    case CMD_Middle_Boss_Enemy_Spwan: return RPCSyncMiddleBossEnemySpwan();
    case CMD_Enemy_Spwan: return RPCSyncEnemySpwan(false);
    case CMD_Sync_Enemy_Die: return RPCSyncEnemyDie();
    case CMD_Enemy_SpwanByBoss: return RPCSyncEnemySpwan(true);
    case CMD_Sync_Unit: return RPC_SyncUnit();
    case CMD_Sync_SkillChangeStarGrade: return RPCSyncSkillChangeStarGrade();
    case CMD_Sync_SkillShield: return RPCSyncSkillShield();
    case CMD_Sync_BossClear: PvpNetworkManager::Instance().bNetPlayerBossClear_ = true; return;
    case CMD_SyncBossSkillSilent: return RPCSyncBossSkillSilent();
    case CMD_SyncBossSkillAuthority: return RPCSyncBossSkillAuthority();
    case CMD_SyncBossSkillMeteor: return RPCSyncBossSkillMeteor();
    case CMD_SyncBossSkillRoar: return RPCSyncBossSkillRoar();
    default: return;
  }
}

// The upper limit moves with this game's counter: at frame 1000 it is 1000 + 36000 = 37000. The
// sum saturates, so a counter near the largest int cannot overflow it.
int PeerMirror::Frame(int arg) const { return packet_.Int(arg, {0, SaturatingAdd(Queue().frameIndex_, kWidestLead)}); }

// With the counter at 1000, a peer frame of 1120 is kept, as it is 120 frames ahead, but 1121
// becomes 1000 and is due at once. A frame already past, such as 900, is kept too and is due
// immediately.
int PeerMirror::DueFrame(int arg) const { return DueBy(Queue().frameIndex_, Frame(arg)); }

// Reads three arguments in a row, so Snapshot(4) takes 4, 5 and 6. The three lists run in
// parallel, one entry for each occupied slot, which is why the later two are read with the length
// of the first.
BoardSnapshot PeerMirror::Snapshot(int firstArg) const {
  BoardSnapshot units;
  units.slots = packet_.Ints(firstArg, PacketReader::kSlot);
  units.deckIndices = packet_.Ints(firstArg + 1, PacketReader::kDeckIndex, units.slots.size());
  units.starLevels = packet_.Ints(firstArg + 2, PacketReader::kStars, units.slots.size());
  return units;
}

void PeerMirror::RPCSyncEnemyHp() const {
  packet_.ExpectPeer(3);
  battle_.SyncEnemyHp(std::max(packet_.Int(1, kCastleHp), 0));
}

void PeerMirror::RPCSyncBossId() const {
  // The guest takes the boss from this packet, while the master ignores it before reading the id.
  if (IsRoomMaster()) return;
  battle_.bossInfo_ = DataMgr::Instance().GetBoss(packet_.Int(1, PacketReader::kBossId));
  mode_.SyncStartNewRound();
}

void PeerMirror::RPCSyncResultData() const {
  const auto damage = packet_.Totals(1, Board::kDeckSize);
  const auto kills = packet_.Ints(2, PacketReader::kCount, Board::kDeckSize);
  battle_.SyncResultData(damage, kills);
}

void PeerMirror::RPCNetPlayerCreateUnitCmd() const {
  // Both frames are read raw, without DueFrame, because the counter may still move below. With the
  // guest's counter at 1000, a summon stamped 1300 and due at 1330 would look 330 frames away and
  // be pulled to 1000; measured after SetFrame it is 30 away and keeps 1330.
  CmdBase cmd{.cmdType_ = CmdType::CreateUnit,
              .frameIndex_ = Frame(1),
              .unitActivateFrameIndex_ = Frame(2),
              .slotIndex_ = packet_.Int(3, PacketReader::kSlot),
              .deckIndex_ = packet_.Int(4, PacketReader::kDeckIndex),
              .bNetPlayer_ = true};
  const int roundTime = packet_.Int(5, kRoundTime);

  // The guest follows the master's counter and round time with each summon. The master keeps its
  // own, though the round time was read for it as well.
  if (!IsRoomMaster()) {
    Queue().SetFrame(cmd.frameIndex_);
    mode_.SyncRoundTime(roundTime);
  }
  // Must come after SetFrame, as the wait is measured from the counter that the queue will use.
  cmd.unitActivateFrameIndex_ = DueBy(Queue().frameIndex_, cmd.unitActivateFrameIndex_);
  Queue().AddCmd(cmd);
}

void PeerMirror::RPCNetPlayerUpgradeUnitCmd() const {
  // slotIndex_ is read with the range of a deck index, since a level-up applies to a card of the
  // deck and not to one place on the board.
  Queue().AddCmd({.cmdType_ = CmdType::UpgradeUnit,
                  .frameIndex_ = Frame(1),
                  .unitActivateFrameIndex_ = DueFrame(2),
                  .slotIndex_ = packet_.Int(3, PacketReader::kDeckIndex),
                  .bNetPlayer_ = true});
}

void PeerMirror::RPCNetPlayerCombineUnitCmd() const {
  const CmdBase cmd{.cmdType_ = CmdType::CombineUnit,
                    .frameIndex_ = Frame(1),
                    .unitActivateFrameIndex_ = DueFrame(2),
                    .slotIndex_ = packet_.Int(3, PacketReader::kSlot),
                    .slotIndexByCombineSource_ = packet_.Int(4, PacketReader::kSlot),
                    .deckIndex_ = packet_.Int(5, PacketReader::kDeckIndex),
                    .bNetPlayer_ = true};
  // Thrown before the command is queued, so a rejected merge leaves the battle as it was.
  if (cmd.slotIndex_ == cmd.slotIndexByCombineSource_) throw ReadError("it merges a unit with itself");
  Queue().AddCmd(cmd);
}

void PeerMirror::RPCSyncMiddleBossEnemySpwan() const {
  mode_.OnRPCSyncMiddleBossEnemySpwan(DueFrame(1), packet_.Int(2, PacketReader::kCount));
}

void PeerMirror::RPCSyncEnemySpwan(bool byBoss) const {
  const int frame = DueFrame(1);
  const int serial = packet_.Int(2, PacketReader::kCount);
  const int unitClass = packet_.Int(3, kEnemyClass);
  // Any value other than 1 means an enemy of ordinary speed.
  const bool fast = packet_.Int(4, PacketReader::kAny) == 1;
  const int deckIndex = packet_.Int(5, PacketReader::kDeckIndex);

  if (byBoss) return mode_.OnRPCSyncEnemySpwanByBoss(frame, serial, unitClass, fast, deckIndex);
  // Only an enemy from the normal course of spawns resets this time; one called by a boss has
  // already returned above.
  SocketNetworkManager::Instance().enemySpwanWaitTime_ = 0;
  mode_.OnRPCSyncEnemySpwan(frame, serial, unitClass, fast, deckIndex);
}

void PeerMirror::RPCSyncEnemyDie() const {
  mode_.OnRPCSyncEnemyDie(DueFrame(1), packet_.Int(2, PacketReader::kCount), packet_.Int(3, kEnemyClass));
}

void PeerMirror::RPCSyncSkillChangeStarGrade() const {
  mirror_.SyncSkillChangeStarGrade(packet_.Int(2, PacketReader::kAny), packet_.Int(3, PacketReader::kAny),
                                   packet_.Int(4, PacketReader::kCount), packet_.Position(5));
}

void PeerMirror::RPCSyncSkillShield() const {
  const int frame = Frame(1);
  const int casterSlot = packet_.Int(2, PacketReader::kSlot);
  const int targetSlot = packet_.Int(3, PacketReader::kSlot);
  // The caster or the target may come from a summon that still waits in the queue. Running such
  // commands first puts the units on the mirror before the shield looks for them. The arguments
  // are read earlier because this call already changes the board.
  Queue().CatchUpWithPeer(frame);
  mirror_.SyncSkillShield(casterSlot, targetSlot);
}

void PeerMirror::RPCSyncBossSkillSilent() const {
  const int frame = Frame(1);
  const int slot = packet_.Int(2, PacketReader::kSlot);
  Queue().CatchUpWithPeer(frame);
  mode_.OnRPCSyncBossSkillSilent(frame, slot);
}

void PeerMirror::RPCSyncBossSkillAuthority() const {
  const int frame = Frame(1);
  const auto positions = packet_.Ints(2, PacketReader::kCount);
  // Each position is paired with the deck index at the same place in the other list, so both must
  // have the same length.
  const auto deckIndices = packet_.Ints(3, PacketReader::kDeckIndex, positions.size());
  Queue().CatchUpWithPeer(frame);
  mode_.OnRPCSyncBossSkillAuthority(frame, positions, deckIndices);
}

void PeerMirror::RPCSyncBossSkillMeteor() const {
  const int frame = Frame(1);
  const int position = packet_.Int(2, PacketReader::kCount);
  Queue().CatchUpWithPeer(frame);
  mode_.OnRPCSyncBossSkillMeteor(frame, position);
}

void PeerMirror::RPCSyncBossSkillRoar() const {
  const int frame = Frame(1);
  const auto slots = packet_.Ints(2, PacketReader::kSlot);
  Queue().CatchUpWithPeer(frame);
  mode_.OnRPCSyncBossSkillRoar(frame, slots);
}

void PeerMirror::RPC_AskTotalData() const {
  packet_.ExpectPeer(1);
  const Board& local = *PlayGameControl::Instance();
  std::vector<int> levels;
  // The levels are collected in deck order, the order in which the receiver hands them to
  // SyncDeckLevels.
  for (const GeneralData& card : local.myGeneralDeck) levels.push_back(card.unitInGameLevel);
  const BoardSnapshot units = local.TakeSnapshot();
  PvpNetworkManager::Instance().SendSyncTotalData(battle_.battleUI_->roundTime_, units.slots, units.deckIndices,
                                                  units.starLevels, levels);
}

void PeerMirror::RPC_SyncTotalData() const {
  packet_.ExpectPeer(1);
  const int roundTime = packet_.Int(2, kRoundTime);
  const int frame = Frame(3);
  const BoardSnapshot units = Snapshot(4);
  const auto levels = packet_.Ints(7, PacketReader::kLevel, Board::kDeckSize);

  SocketNetworkManager& link = SocketNetworkManager::Instance();
  link.bRecoverDataWateState_ = false;
  link.recoverDataWaitTime_ = 0;
  mode_.SyncRoundTime(roundTime);
  // The snapshot already contains the results of the inputs the peer had carried out by that
  // frame. They run first so that it overwrites them; left in the queue, a level-up would be
  // applied again on top of the levels received. SetFrame follows and shifts what still waits.
  Queue().CatchUpWithPeer(frame);
  Queue().SetFrame(frame);
  // The levels and units go last, so they have the final word over whatever the catch-up did.
  mirror_.SyncDeckLevels(levels);
  mirror_.SyncUnits(units);
}

void PeerMirror::RPC_SyncUnit() const {
  packet_.ExpectPeer(1);
  const int frame = Frame(2);
  const BoardSnapshot units = Snapshot(3);
  // As in RPC_SyncTotalData, waiting inputs run before the units are replaced, but the counter,
  // the round time and the deck levels are left alone.
  Queue().CatchUpWithPeer(frame);
  mirror_.SyncUnits(units);
}

}  // namespace Vask
