#pragma once

#include <array>

#include "board/Board.h"

namespace Vask {

class BattleCardSlotControl;
class FxPool;

/// The player's own board. Input never changes it directly: the `On...` requests queue a command, and the queue calls
/// the `Cmd...` executor, which checks everything again.
class PlayGameControl final : public Board, public SceneInstance<PlayGameControl> {
 public:
  PlayGameControl() : Board(false) {}

  void Bind(Binder& layout) override;
  void OnStart() override;

  /// Also redraws the SP and counts them for the missions.
  void AddSp(int addSp) override;
  bool PayForSummon() override;
  /// Null for a silenced unit too.
  const GeneralData* GetTurretSlotUnitData(int slotIndex) const override;

  // Requests
  void OnSpwanMyUnitTurret();
  void OnCardDeckSlot(int slotIndex);
  void OnAutoMix();
  /// Asks for the unit in `mixTurretSource_` to be merged into the one on this slot.
  void SetMixTurret(int targetSlotIndex);

  // Executors
  void CmdSpwanMyUnitTurret(int unitActivateFrameIndex, int slotIndex, int deckIndex);
  /// `frameIndex` is the command's, which the peer is told.
  void CmdCardDeckSlot(int slotIndex, int frameIndex);
  void CmdSetMixTurret(int targetSlotIndex, int unitActivateFrameIndex, int deckIndex, MergeSource source);

  /// The card that every summon brings during a tutorial.
  static int TutorialDeckIndex();
  /// Shows on each deck slot the stars that its general has in play.
  void UpdateTotalUnitCnt();
  /// Counts a new seven-star unit for the missions of this kind of battle.
  static void Report7StarMission();
  /// Counts a new seven-star unit of this battle, with its fanfare and cut-in.
  void Celebrate7Star();
  /// Tells the peer which units stand here. It does nothing unless a person is on the other side.
  void SendSyncUnit() const;

  Ref<FxPool> fxPool;
  int make7StarUnitCnt_ = 0;
  MergeSource mixTurretSource_;  ///< of either lane; it outlives the touch

 private:
  /// Where the player has two lanes, a summon goes to either at random; one draw there.
  static bool DrawsSecondLane();
  bool AutoMixBetween(const Board& sources, const Board& targets);
  void LockUpgradeSlot();
  void EnableUpgradeSlot();

  std::array<Ref<BattleCardSlotControl>, kDeckSize> cardDeskSlots;
  Template cardLevelUpEffect_;
  bool disableUpgradeSlot_ = false;  ///< the short lock that the level-up and auto-merge buttons share
};

}  // namespace Vask
