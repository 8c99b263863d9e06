#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "core/records/GeneralData.h"
#include "core/records/MyInfo.h"
#include "core/tables/GameConstants.h"
#include "engine/layout/Template.h"

struct GeneralCoupleInfo;

namespace Vask {

class Bullet;
class EnemyBase;
class Turret;
struct CmdBase;
enum class PlayerState;

/// The units of a board as the peer is told of them: one entry to a unit, in the order of placement.
struct BoardSnapshot {
  std::vector<int> slots;
  std::vector<int> deckIndices;
  std::vector<int> starLevels;
};

/// Where the unit stands that was picked up for a merge.
struct MergeSource {
  int slot = -1;  ///< none
  bool onSecondBoard = false;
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
  /// Calls `visit` for this board and, where both are the player's lanes, for the other one too.
  template <class Visitor>
  void ForEachLane(const Visitor& visit) {
    visit(*this);
    if (HasTwoLanes()) visit(Other());
  }

  void Bind(Binder& layout) override;

  virtual void AddSp(int addSp);
  /// Takes the price of a summon out of its SP and raises the price; false when the SP do not cover it.
  virtual bool PayForSummon();

  // Enemies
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
  static bool IsDeckIndex(int index) { return index >= 0 && index < kDeckSize; }
  /// One draw.
  static int DrawDeckIndex();
  /// The first deck slot of the same general, or 0.
  int GetDeckIndex(const GeneralData& unitInfo) const;
  /// The record of a new unit of a deck card, at the card's present level.
  GeneralData MakeUnitData(int deckIndex, int starLevel) const;
  /// Puts a new unit on a free slot. It shows no effect and refreshes nothing.
  Turret& PlaceUnit(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex);
  /// Raises the level of every unit of a general.
  void LevelUpUnits(int generalId, bool showEffect);
  /// Takes the unit off the list and lets it die.
  void RemoveUnit(Turret& unit);
  /// Brings up to date all that depends on which unit stands where: gear chains, buff marks, formations (of both lanes,
  /// if there are two) and the star totals of the deck slots. Call it after any change of a unit's general or place.
  void Refresh();
  BoardSnapshot TakeSnapshot() const;
  /// Both count for a deck card, until the battle is over. They need no unit, which may be gone by the time of a hit.
  void AddAttackDamage(int deckIndex, int attackDamage);
  void AddKillEnemy(int deckIndex, int killCnt);

  /// Bullets are many and brief, so a board keeps those that have ended for its next shots.
  Bullet& TakeBullet();
  void ReturnBullet(Bullet& bullet);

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

  /// Without a class level of its own, a card has the first of its grade.
  void SetDeckCard(int deckIndex, int generalId, std::optional<int> ownClassLevel, int awakenLevel);
  /// Takes the player's own card of that general, at its class and awakening.
  void SetDeckCardFromProfile(int deckIndex, int generalId);
  /// The player's deck as this battle deals it: that of the battle that a replay repeats, where the record keeps it.
  static Deck PlayersDeck();
  /// Places a unit of a deck card with the summon effect, and refreshes the board.
  void Summon(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex);
  int LevelUpCost(int deckIndex) const;
  bool CanLevelUp(int deckIndex) const;

  /// The frame at which a summon or a merge that is asked for now falls due.
  static int DueFrame();
  /// Queues a command for this board, due at that frame.
  void Request(CmdBase cmd) const;
  /// Queues a level-up for this board, which waits for no frame.
  void RequestLevelUp(int deckIndex) const;
  /// Queues the player's merge onto a slot of this board, and answers the card that it drew for the result: online
  /// at once, otherwise `CmdBase::kDrawnWhenCarriedOut`.
  int RequestMerge(MergeSource source, int targetSlotIndex) const;
  /// Carries that merge out; false when nothing changed.
  bool MergeForPlayer(int targetSlotIndex, int unitActivateFrameIndex, int deckIndex, MergeSource source) const;

 private:
  static bool HasTwoLanes();
  void PickUp(Turret& source);
  void PutDown();

  const bool second_;
  Template unitTurret;
  Template bulletPrefabs;
  std::vector<Ref<Bullet>> spareBullets_;
};

}  // namespace Vask
