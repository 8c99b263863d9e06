#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"
#include "core/records/GeneralData.h"
#include "core/tables/GameConstants.h"
#include "engine/layout/Template.h"

struct GeneralCoupleInfo;

namespace Vask {

class EnemyBase;
class Turret;
enum class PlayerState;

/// The units of a board as the peer is told of them: one entry to a unit, in the order of placement.
struct BoardSnapshot {
  std::vector<int> slots;
  std::vector<int> deckIndices;
  std::vector<int> starLevels;
};

/// One side of a battle: its deck, its SP, the units on its fifteen slots and the enemies on its path. It is all that
/// the local board (`PlayGameControl`) and the second board (`NetPlayGameControl`) have in common.
class Board : public Component {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kSlots = GameConstants::MAX_UNIT_SPOT;
  static constexpr int kDeckSize = GameConstants::MAX_CARD_DECK_SLOT;
  static constexpr int kNoSlot = -1;

  /// A board of the running battle scene.
  static Board& Of(bool bNetPlayer);
  static Board& Of(PlayerState side);
  bool IsSecond() const { return second_; }
  Board& Other() const { return Of(!second_); }

  void Bind(Binder& layout) override;

  virtual void AddSp(int addSp);

  // Enemies. Both redraw the enemy count.
  void AddEnemy(EnemyBase* enemy);
  /// Takes this very enemy off the list, if it is on it; numbers are not unique between the two peers.
  void DestroyEnemy(const EnemyBase* enemy);

  // Slots
  /// Null for an empty slot and for one that does not exist.
  Turret* GetTurret(int buildSlot) const;
  int UnitCount() const { return static_cast<int>(buildedUnitTurrets.size()); }
  bool HasFreeSlot() const { return UnitCount() < kSlots; }
  /// One draw; `kNoSlot` on a full board.
  int FindRandomEmptySlot() const;
  /// Where a unit on that slot stands, in the layout of this battle.
  Vec2 SlotPosition(int buildSlot) const;
  /// The slots to the left, to the right, before and behind; `kNoSlot` beyond an edge.
  static std::array<int, 4> NeighbourSlots(int buildSlot);

  // Units
  /// The first deck slot of the same general, or 0.
  int GetDeckIndex(const GeneralData& unitInfo) const;
  /// The record of a new unit of a deck card, at the card's present level.
  GeneralData MakeUnitData(int deckIndex, int starLevel) const;
  /// Puts a new unit on a free slot. It shows no effect and refreshes nothing.
  Turret& PlaceUnit(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex);
  /// Takes the unit off the list and lets it die.
  void RemoveUnit(Turret& unit);
  /// Brings up to date all that depends on which unit stands where: gear chains, buff marks, formations (of both lanes,
  /// if there are two) and the star totals of the deck slots. Call it after any change of a unit's general or place.
  void Refresh();
  BoardSnapshot TakeSnapshot() const;
  /// Both count for a deck card, until the battle is over. They need no unit, which may be gone by the time of a hit.
  void AddAttackDamage(int deckIndex, int attackDamage);
  void AddKillEnemy(int deckIndex, int killCnt);

  // Dragging
  /// The record of the unit that a touch on this slot would show, or null.
  virtual const GeneralData* GetTurretSlotUnitData(int slotIndex) const;
  /// Picks the unit up as the source of a merge and greys those that it cannot merge with, or puts all that back.
  void SetTurretDragState(int slotIndex, bool bDrag);

  int currentSP_ = 0;
  int bulidSP_ = GameConstants::Start_SP_COST;  ///< the price of the next summon
  int comboSkillCnt_ = 1;
  std::array<GeneralData, kDeckSize> myGeneralDeck;
  const GeneralCoupleInfo* coupleBuff_ = nullptr;
  std::vector<Ref<Turret>> buildedUnitTurrets;  ///< in the order of placement
  std::vector<Ref<EnemyBase>> enemyList_;       ///< in the order of arrival

  std::array<Ref<Node>, kSlots> myUnitTurretSpwanPoints;
  Ref<Node> bossMeteorSkillStartPoint_;
  Ref<Node> skillObejctRoot_;

 protected:
  explicit Board(bool second) : second_(second) {}

  void SetDeckCard(int deckIndex, int generalId, int classLevel, int awakenLevel);
  /// Places a unit of a deck card with the summon effect, and refreshes the board.
  void Summon(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex);
  /// Raises the level of every unit of that deck card's general.
  void LevelUpUnits(int deckIndex, bool showEffect);
  int LevelUpCost(int deckIndex) const;
  bool CanLevelUp(int deckIndex) const;

  /// Takes the price of a summon out of this board's SP and raises it; false when the SP do not cover it.
  bool PayForSummon();
  virtual void ShowEnemyCount() const = 0;

 private:
  // The second lane is paid for and levelled through the local board.
  friend class NetPlayGameControl;
  friend class PlayGameControl;

  void UpdateSkillEffects();
  void GreyUnitsUnfitFor(const Turret& source) const;

  const bool second_;
  Template unitTurret;
};

}  // namespace Vask
