#pragma once

namespace Vask {

class BattleGameModeBase;
class BattleMainMgr;
class NetPlayGameControl;
class PacketReader;
struct BoardSnapshot;

/// Carries one packet of the peer into the running battle, mostly onto the second board, which mirrors the peer's.
/// Each receiver reads all its arguments before it changes anything.
class PeerMirror {
 public:
  explicit PeerMirror(const PacketReader& packet);

  /// Throws `ReadError` for a packet that no honest peer writes. An unknown number does nothing.
  void Apply() const;

 private:
  // The course of the battle
  void RPCSyncEnemyHp() const;
  void RPCSyncBossId() const;
  void RPCSyncResultData() const;

  // The peer's inputs and enemies, which go through the command queue
  void RPCNetPlayerCreateUnitCmd() const;
  void RPCNetPlayerUpgradeUnitCmd() const;
  void RPCNetPlayerCombineUnitCmd() const;
  void RPCSyncMiddleBossEnemySpwan() const;
  void RPCSyncEnemySpwan(bool byBoss) const;
  void RPCSyncEnemyDie() const;

  // Skills, which act at once
  void RPCSyncSkillChangeStarGrade() const;
  void RPCSyncSkillShield() const;
  void RPCSyncBossSkillSilent() const;
  void RPCSyncBossSkillAuthority() const;
  void RPCSyncBossSkillMeteor() const;
  void RPCSyncBossSkillRoar() const;

  // The whole board
  void RPC_AskTotalData() const;
  void RPC_SyncTotalData() const;
  void RPC_SyncUnit() const;

  /// A frame of the peer's counter.
  int Frame(int arg) const;
  /// The frame at which to carry out what the peer did at the frame in that argument.
  int DueFrame(int arg) const;
  BoardSnapshot Snapshot(int firstArg) const;

  const PacketReader& packet_;
  BattleMainMgr& battle_;
  BattleGameModeBase& mode_;
  NetPlayGameControl& mirror_;
};

}  // namespace Vask
