/*
 * Plays short random battles with every general of the roster and checks after each move that no
 * two units share a slot. Each case plays three consecutive battle numbers, and the number alone
 * fixes the mode and the decks, while the dice seeded by the case choose places and moves.
 * FillField crowds the boards at the start, then MakeAnyMove runs until the battle ends or its
 * time is up.
 */
#include <set>

#include "engine/base/Random.h"
#include "support/BattleTest.h"

namespace Testing {
namespace {
using namespace Vask;

constexpr std::array kModes{BattleKind::Practice, BattleKind::CoopPractice, BattleKind::General,
                            BattleKind::History,  BattleKind::Occupy,       BattleKind::Suppress};
constexpr int kCases = 18;
constexpr int kBattlesInACase = 3;
constexpr int kSecondsOfABattle = 18;  // a boss has cast all its skills by then

/// Hectic battles: SP without end, a boss from the start, and drags between any two units of as many stars.
class RandomDecksTest : public BattleTest, public testing::WithParamInterface<int> {
 protected:
  /// The roster in one shuffled order for all cases, so that successive decks use every general.
  static std::vector<int> ShuffledRoster() {
    std::vector<int> ids;
    for (const GeneralEntity& general : Data().g_generalExcel) ids.push_back(general.id);
    // The fixed seed gives each case the same order, without which the decks of separate cases
    // could overlap and leave generals out. Range excludes its upper bound, hence i + 1.
    Random shuffler(1);
    for (int i = static_cast<int>(ids.size()) - 1; i > 0; --i) std::swap(ids[i], ids[shuffler.Range(0, i + 1)]);
    return ids;
  }

  // Deck number n is the n-th window of the roster, and it wraps at the end: with five cards, deck
  // 2 takes entries 10 to 14.
  static Deck DeckFrom(const std::vector<int>& roster, int number) {
    Deck deck{};
    for (size_t i = 0; i < deck.size(); ++i) deck[i] = roster[(number * deck.size() + i) % roster.size()];
    return deck;
  }

  std::optional<int> DrawPlace(BattleKind kind) {
    if (kind == BattleKind::Occupy) return dice_.Range(0, OccupyRegion::MAX);
    if (kind == BattleKind::Suppress) return dice_.Range(0, SuppressRegion::MAX);
    if (kind == BattleKind::General || kind == BattleKind::History) return dice_.Range(1, 250);
    return std::nullopt;
  }

  void FillField(BattleKind kind) {
    const bool hasBosses = kind != BattleKind::Occupy && kind != BattleKind::Suppress;
    for (const PlayerState side : kBothSides) {
      for (int slot = 0; slot < 10; ++slot) PlaceUnit(side, slot, slot % Board::kDeckSize, dice_.Range(1, 4));
      if (hasBosses) SpawnBoss(side, dice_.Range(1, 6), 200'000, Setting().pvpBossMoveSpeed_);
    }
  }

  void MakeAnyMove() {
    for (const PlayerState side : kBothSides) BoardOf(side).currentSP_ = 2000;
    Local().OnSpwanMyUnitTurret();
    if (dice_.Range(0, 4) == 0) Local().OnAutoMix();
    if (dice_.Range(0, 8) == 0) Local().OnCardDeckSlot(dice_.Range(0, Board::kDeckSize));

    std::vector<const Turret*> units = OwnUnits();
    // Without units there is nothing to drag, but a tick must still pass, or the clock that ends
    // the test's loop could stand still.
    if (units.empty()) return Tick();
    const Turret& source = *units[dice_.Range(0, static_cast<int>(units.size()))];
    // Only pointers are erased, so source stays valid. It matches its own star level, so the list
    // cannot become empty, and the unit may be dragged onto itself.
    std::erase_if(units,
                  [&](const Turret* unit) { return unit->unitData_.unitStarLevel != source.unitData_.unitStarLevel; });
    DragUnit(source, *units[dice_.Range(0, static_cast<int>(units.size()))]);
  }

  static bool HasOneUnitToASlot(const Board& board) {
    std::set<int> taken;
    return std::all_of(board.buildedUnitTurrets.begin(), board.buildedUnitTurrets.end(), [&](const Turret* unit) {
      // The insertion reports false for a slot that is already taken, which fails the whole check.
      return unit != nullptr && unit->buildSlotIndex >= 0 && unit->buildSlotIndex < Board::kSlots &&
             taken.insert(unit->buildSlotIndex).second;
    });
  }

  Random dice_{GetParam()};
};

TEST_P(RandomDecksTest, NoSlotEverHoldsTwoUnits) {
  const std::vector<int> roster = ShuffledRoster();
  ASSERT_GE(kCases * kBattlesInACase * Board::kDeckSize, std::ssize(roster)) << "some generals would never fight";

  // Case 2 plays battles 6, 7 and 8. Over all cases that makes 54 battles, nine in each of the six
  // modes.
  for (int number = GetParam() * kBattlesInACase; number < (GetParam() + 1) * kBattlesInACase; ++number) {
    const BattleKind kind = kModes[number % kModes.size()];
    const Deck deck = DeckFrom(roster, number);
    SCOPED_TRACE(testing::PrintToString(deck));
    UseDeck(deck);
    if (kind == BattleKind::Practice || kind == BattleKind::CoopPractice) UseOpponent(DeckFrom(roster, number + 1));
    Start(kind, DrawPlace(kind));
    FillField(kind);
    while (!Battle().bGameOver_ && Battle().playTime_ < kSecondsOfABattle) {
      MakeAnyMove();
      ASSERT_TRUE(HasOneUnitToASlot(Local()) && HasOneUnitToASlot(Second())) << "at second " << Battle().playTime_;
    }
    // Closes a battle that the time limit left running, before the next one is entered.
    Battle().GameOver(false);
    TickSeconds(1);
  }
}

INSTANTIATE_TEST_SUITE_P(WholeRoster, RandomDecksTest, testing::Range(0, kCases));

}  // namespace
}  // namespace Testing
