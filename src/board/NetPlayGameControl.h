#pragma once

#include <array>
#include <span>

#include "board/Board.h"

namespace Vask {

class BattleCardMiniSlotControl;

/// The second board. It is the computer's (`...ForAI`), the mirror of the online peer's (`...ForPvp`, `Sync...`) or
/// the player's own second lane (`...Story`), as the mode flags say.
class NetPlayGameControl final : public Board, public SceneInstance<NetPlayGameControl> {
 public:
  NetPlayGameControl() : Board(true) {}

  void Bind(Binder& layout) override;
  void OnStart() override;

  // Requests
  void CreateNetUnitTurret();
  void UpgradeNetUnitTurret();
  void MixNetUnitTurret();
  /// Asks for the unit in the local board's `mixTurretSource_` to be merged into the one on this slot.
  void MixNetUnitTurretForStory(int targetSlotIndex);

  // Executors
  void CmdCreateUnitTurretForAI(int unitActivateFrameIndex);
  void CmdCreateUnitTurretForStory(int unitActivateFrameIndex);
  /// It does nothing when the slot is taken or a number is out of range.
  void CmdCreateUnitTurretForPvp(int unitActivateFrameIndex, int slotIndex, int deckIndex, int starLevel);
  void CmdUpgradeNetUnitTurretForAI();
  void CmdUpgradeNetUnitTurretForPvp(int netSlotIndex);
  void CmdUpgradeNetUnitTurretForStoryMode(int slotIndex);
  void CmdCombineNetUnitTurretForAI(int unitActivateFrameIndex);
  void CmdCombineNetUnitTurretForPvp(int unitActivateFrameIndex, int netTargetSlotIndex, int netSourceSlotIndex,
                                     int deckIndex);
  void CmdSetMixTurretByStory(int targetSlotIndex, int unitActivateFrameIndex, int deckIndex, MergeSource source);

  // What the peer's device decided. A reference that finds nothing is ignored.
  void SyncDestroyEnemy(int frameIndex, int enemyIndex, int unitClass);
  void SyncBossSkillSilent(int buildSlot);
  void SyncBossSkillMeteor(int listPosition);
  void SyncBossSkillAuthority(int listPosition, int deckIndex);
  void SyncBossSkillRoar(int buildSlot);
  /// `listPosition` is in the local board's list.
  void SyncSkillChangeStarGrade(int skillId, int skillObjectId, int listPosition, Vec2 startPos);
  void SyncSkillShield(int startBuildSlot, int targetBuildSlot);
  /// One level for each deck card.
  void SyncDeckLevels(std::span<const int> levels);
  /// Makes the board hold just these units. One that is already right is left alone.
  void SyncUnits(const BoardSnapshot& units);

 private:
  using DeckSlots = std::array<Ref<BattleCardMiniSlotControl>, kDeckSize>;

  void SetUpDeck();
  const DeckSlots& CardDeskSlots() const;
  void SummonAtRandom(int unitActivateFrameIndex);
  void LevelUpCard(int deckIndex);
  void SyncUnit(int buildSlot, int deckIndex, int starLevel);

  DeckSlots pvpCardDeskSlots;
  DeckSlots coopCardDeskSlots;
};

}  // namespace Vask
