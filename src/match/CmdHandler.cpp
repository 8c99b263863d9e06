/*
 * Steps the battle's frame counter and feeds queued commands to the boards and the game mode. A
 * command enters through AddCmd, directly or from a replay's comingCmds_, waits in cmdQueue_,
 * moves to currentCmd, and is handed to ExcuteCmd once the counter reaches its activation frame.
 * ExcuteCmd sorts by kind, and for player inputs IssuerOf then picks the board and the variant of
 * the call. SetFrame and CatchUpWithPeer adjust the waiting commands when the peer's counter or
 * board is ahead or behind.
 */
#include "match/CmdHandler.h"

#include <algorithm>
#include <utility>

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"

namespace Vask {
namespace {

/// Whose input a command is, which decides the executor.
enum class Issuer { Player, Peer, PlayerOnSecondLane, Computer };

// The order of the tests matters: bNetPlayer_ marks everything on the second board, so the
// battle's mode has to tell a peer, the player's own second lane and the computer apart. The PvP
// flag is asked first and wins over a two-lane mode.
Issuer IssuerOf(const CmdBase& cmd) {
  const DataMgr& data = DataMgr::Instance();
  if (!cmd.bNetPlayer_) return Issuer::Player;
  if (data.bPvpMode_g) return Issuer::Peer;
  return data.IsTwoLaneMode() ? Issuer::PlayerOnSecondLane : Issuer::Computer;
}

PlayGameControl& Local() { return *PlayGameControl::Instance(); }
NetPlayGameControl& Second() { return *NetPlayGameControl::Instance(); }

void CreateUnit(const CmdBase& cmd) {
  const int frame = cmd.unitActivateFrameIndex_;
  switch (IssuerOf(cmd)) {
    case Issuer::Player: return Local().CmdSpwanMyUnitTurret(frame, cmd.slotIndex_, cmd.deckIndex_);
    case Issuer::Peer: return Second().CmdCreateUnitTurretForPvp(frame, cmd.slotIndex_, cmd.deckIndex_, 1);
    case Issuer::PlayerOnSecondLane: return Second().CmdCreateUnitTurretForStory(frame);
    case Issuer::Computer: return Second().CmdCreateUnitTurretForAI(frame);
  }
}

// For a level-up slotIndex_ holds a place in the deck, not on the board. The second lane and the
// computer share one call, which is given neither.
void UpgradeUnit(const CmdBase& cmd) {
  switch (IssuerOf(cmd)) {
    case Issuer::Player: return Local().CmdCardDeckSlot(cmd.slotIndex_, cmd.frameIndex_);
    case Issuer::Peer: return Second().CmdUpgradeNetUnitTurretForPvp(cmd.slotIndex_);
    case Issuer::PlayerOnSecondLane:
    case Issuer::Computer: return Second().CmdUpgradeNetUnitTurretForAI();
  }
}

void CombineUnit(const CmdBase& cmd) {
  const int frame = cmd.unitActivateFrameIndex_;
  const MergeSource source{cmd.slotIndexByCombineSource_, cmd.bMixNetPlayerSource_};
  switch (IssuerOf(cmd)) {
    case Issuer::Player: return Local().CmdSetMixTurret(cmd.slotIndex_, frame, cmd.deckIndex_, source);
    case Issuer::Peer:
      return Second().CmdCombineNetUnitTurretForPvp(frame, cmd.slotIndex_, source.slot, cmd.deckIndex_);
    case Issuer::PlayerOnSecondLane:
      return Second().CmdSetMixTurretByStory(cmd.slotIndex_, frame, cmd.deckIndex_, source);
    case Issuer::Computer: return Second().CmdCombineNetUnitTurretForAI(frame);
  }
}

/// The peer tells of a summon or a level-up when it happens, but of a merge when it is asked for.
bool HasPeerCarriedOut(const CmdBase& cmd, int peerFrame) {
  // Enemies and waits also come out false here, even on the peer's side, so CatchUpWithPeer leaves
  // them in the queue.
  if (!cmd.bNetPlayer_) return false;
  if (cmd.cmdType_ != CmdType::CombineUnit) {
    return cmd.cmdType_ == CmdType::CreateUnit || cmd.cmdType_ == CmdType::UpgradeUnit;
  }
  // A merge stamped at frame 100 counts as done once the peer's frame is 100 plus the latency, and
  // not a frame sooner.
  return peerFrame - cmd.frameIndex_ >= GameConstants::Network_Unit_Laytancy_Frame;
}

/// A level-up, and an enemy that the peer passes on, is stamped some frames later than it is queued.
int QueuedAt(const CmdBase& cmd) {
  switch (cmd.cmdType_) {
    case CmdType::UpgradeUnit: return cmd.frameIndex_ - GameConstants::Network_Laytancy_Frame;
    case CmdType::CreateEnemyForPlayer: return cmd.frameIndex_ - GameConstants::Network_Enemy_Laytancy_Frame;
    default: return cmd.frameIndex_;
  }
}

}  // namespace

void ExcuteCmd(const CmdBase& cmd) {
  // The game mode is dereferenced before the kind is looked at, so even a unit command needs a
  // battle with a current mode.
  BattleGameModeBase& mode = *BattleMainMgr::Instance()->currentGameMode_;
  const PlayerState side = SideOf(cmd.bNetPlayer_);
  switch (cmd.cmdType_) {
    case CmdType::CreateUnit: return CreateUnit(cmd);
    case CmdType::UpgradeUnit: return UpgradeUnit(cmd);
    case CmdType::CombineUnit: return CombineUnit(cmd);
    case CmdType::CreateEnemy:
      return mode.SyncSpawnEnemy(side, cmd.unitClass_, cmd.bFastEnemy_, cmd.enemyIndex_, cmd.deckIndex_);
    case CmdType::CreateMiddleBossEnemy: return mode.SyncSpawnMiddleBossEnemy(side, cmd.enemyIndex_);
    case CmdType::CreateEnemyByBoss:
      return mode.SyncSpawnEnemyByBoss(side, cmd.unitClass_, cmd.bFastEnemy_, cmd.enemyIndex_, cmd.deckIndex_);
    case CmdType::CreateEnemyForPlayer: return mode.SpawnEnemy(side, cmd.unitClass_, cmd.bFastEnemy_);
    case CmdType::Wait:
    case CmdType::MAX: return;
  }
}

void CmdHandler::StartBattle() {
  bStart_ = true;
  // This drops just the command already taken off the queue; what waits in cmdQueue_ stays.
  currentCmd.reset();
}

void CmdHandler::AddCmd(const CmdBase& cmd) {
  if (!cmd.IsInRange()) {
    Log::Warning("Dropped a command of kind {} that is out of range", static_cast<int>(cmd.cmdType_));
    return;
  }
  cmdQueue_.push_back(cmd);
  cmdListForSave_.push_back(cmd);
}

// Replaces whatever was still to come. OnFixedStep looks at the front alone, so the commands must
// be sorted by the frame that QueuedAt gives.
void CmdHandler::QueueInTime(const std::vector<CmdBase>& cmds) { comingCmds_.assign(cmds.begin(), cmds.end()); }

bool CmdHandler::IsHaveCreateUnitCmd() const {
  return std::any_of(cmdQueue_.begin(), cmdQueue_.end(),
                     [](const CmdBase& cmd) { return cmd.cmdType_ == CmdType::CreateUnit; });
}

void CmdHandler::SetFrame(int frameIndex) {
  // With the counter at 300 and the peer's at 280, setBack is 20 and a command due at 310 becomes
  // due at 290, still 10 frames away. When the peer is ahead setBack is 0, and due frames stay as
  // they are. The copies in cmdListForSave_ are not touched.
  const int setBack = std::max(frameIndex_ - frameIndex, 0);
  const auto bringForward = [setBack](CmdBase& cmd) {
    cmd.unitActivateFrameIndex_ = std::max(cmd.unitActivateFrameIndex_ - setBack, 0);
  };
  if (currentCmd) bringForward(*currentCmd);
  std::for_each(cmdQueue_.begin(), cmdQueue_.end(), bringForward);
  frameIndex_ = frameIndex;
}

void CmdHandler::CatchUpWithPeer(int peerFrame) {
  // The current command arrived before those in the queue, so it goes back to the front to keep
  // the order.
  if (currentCmd) cmdQueue_.push_front(*std::exchange(currentCmd, std::nullopt));
  // The loop walks the old queue while the commands that are kept are appended to the now empty
  // cmdQueue_, in their former order.
  for (CmdBase& cmd : std::exchange(cmdQueue_, {})) {
    if (!HasPeerCarriedOut(cmd, peerFrame)) {
      cmdQueue_.push_back(cmd);
      continue;
    }
    // The unit must not be activated at a frame still ahead: at counter 200, a due frame of 215
    // becomes 200, while 190 stays.
    cmd.unitActivateFrameIndex_ = std::min(cmd.unitActivateFrameIndex_, frameIndex_);
    ExcuteCmd(cmd);
  }
}

void CmdHandler::OnFixedStep() {
  if (!bStart_) return;
  // Replayed commands are added before one is picked, so a command can be queued and carried out
  // within the same step.
  for (; !comingCmds_.empty() && QueuedAt(comingCmds_.front()) <= frameIndex_; comingCmds_.pop_front()) {
    AddCmd(comingCmds_.front());
  }
  if (!currentCmd && !cmdQueue_.empty()) {
    currentCmd = cmdQueue_.front();
    cmdQueue_.pop_front();
  }
  if (currentCmd && frameIndex_ >= currentCmd->unitActivateFrameIndex_) {
    // currentCmd is emptied before the command runs, so code called from it no longer finds it
    // waiting.
    ExcuteCmd(*std::exchange(currentCmd, std::nullopt));
  }
  // The peer can set the counter to anything.
  frameIndex_ = SaturatingAdd(frameIndex_, 1);
}

}  // namespace Vask
