#pragma once

namespace Vask {

enum class CmdType {
  Wait,
  CreateUnit,
  UpgradeUnit,
  CombineUnit,
  CreateEnemy,
  CreateMiddleBossEnemy,
  CreateEnemyByBoss,
  CreateEnemyForPlayer,
  MAX
};

/// An input that changes a board, as the command queue and the replay hold it. It is a plain value: the queue
/// carries it out by its `cmdType_`.
struct CmdBase {
  /// A summon's slot and card, and the card that a merge makes, that the command leaves to be drawn when it is
  /// carried out, so that its replay draws them in the same order.
  static constexpr int kDrawnWhenCarriedOut = -1;

  /// Whether its kind is a real one, no frame is negative and every slot exists or is left to be drawn.
  bool IsInRange() const;

  CmdType cmdType_ = CmdType::Wait;
  int frameIndex_ = 0;              ///< when it was issued
  int unitActivateFrameIndex_ = 0;  ///< from when it may run
  int slotIndex_ = 0;               ///< a board slot; for a level-up, a deck slot
  int slotIndexByCombineSource_ = 0;
  int deckIndex_ = 0;
  int enemyIndex_ = 0;  ///< the enemy's serial number on the side that spawned it
  int unitClass_ = 0;
  bool bFastEnemy_ = false;
  bool bNetPlayer_ = false;  ///< it is for the second board

  /// The source of a merge stands on the second lane. It is never sent, as an online battle has no second lane.
  bool bMixNetPlayerSource_ = false;

  bool operator==(const CmdBase&) const = default;
};

/// A command that is born with its kind. It adds nothing else, so it can be stored as a `CmdBase`.
template <CmdType kType>
struct CmdOfType : CmdBase {
  CmdOfType() : CmdBase{.cmdType_ = kType} {}
};

using CmdCreateUnit = CmdOfType<CmdType::CreateUnit>;
using CmdUpgradeUnit = CmdOfType<CmdType::UpgradeUnit>;
using CmdCombineUnit = CmdOfType<CmdType::CombineUnit>;
using CmdCreateEnmey = CmdOfType<CmdType::CreateEnemy>;
using CmdCreateMiddleBossEnemy = CmdOfType<CmdType::CreateMiddleBossEnemy>;
using CmdCreateEnemyByBoss = CmdOfType<CmdType::CreateEnemyByBoss>;
using CmdCreaetEnemyForPlayer = CmdOfType<CmdType::CreateEnemyForPlayer>;

}  // namespace Vask
