#pragma once

#include <deque>
#include <vector>

#include "skills/SkillBase.h"
#include "support/BattleTest.h"

namespace Testing {

using namespace Vask;

/// A unit with an attack of 100 and 10 more for each level.
struct UnitSpec {
  int slot = 7;
  int stars = 1;
  bool second = false;
  int classLevel = 1;
  int level = 1;
  int awakening = 0;
  float interval = 1000;  ///< by default, one volley in a test
};

/// An enemy that stands still and is never hit critically.
struct EnemySpec {
  Vec2 at{};
  std::int64_t hp = 10000;
  int waypoint = 1;
  bool second = false;
  EnemyType type = EnemyType::Normal;
  int criticalRateDown = 100;
  int criticalDamageDown = 0;
  int antiDebuffRate = 0;
  float speed = 0;
};

inline constexpr int kAlwaysCritical = -100;
inline constexpr int kPlainSkill = 10001;

/// The real battle scene, running, with empty boards and no waves or computer player. Critical hits deal 150%.
class SkillTest : public BattleTest {
 protected:
  enum Layout { kDuel, kCoop, kTwoLanes };
  void Begin(Layout layout = kDuel);
  /// Removes all units, enemies and objects, for the next case of a table.
  void Clear();

  /// A skill row whose unit does not shoot.
  static SkillInfo Row(SkillType type, float first = 0, float second = 0);
  /// A row that installs this object, with the shipped template of that name.
  SkillInfo Installing(SkillObjectInfo object, float first = 0, float second = 0);
  static SkillInfo Shooting(SkillInfo row, TargetType target = TargetType::StrongEnemy);

  /// A general of its own with that skill. Deck card 0 is credited.
  Turret& Unit(SkillInfo row, UnitSpec spec = {});
  Turret& PlainUnit(UnitSpec spec = {}) { return Unit(Row(SkillType::AddDamageToEnemy), spec); }
  EnemyBase& Enemy(EnemySpec spec = {});
  /// Lets a shield land on the unit.
  void Shield(Turret& unit);

  static std::int64_t Lost(const EnemyBase& enemy) { return enemy.MAXHP_ - enemy.HP_; }
  static Board& Mine() { return Board::Of(false); }
  static Board& Theirs() { return Board::Of(true); }
  /// The skill objects of both boards that are nodes of their own.
  static std::vector<Node*> Objects();
  /// How many effects of that template are being shown.
  static int Showing(std::string_view effect);

  struct Roll {
    int count;  ///< the draw is from 0 up to this
    int value;
  };
  /// Seeds the game's generator so that its next draws come out like this.
  static void Rig(std::vector<Roll> rolls);

 private:
  template <class Record>
  void Append(Table<Record>& table, Record row);

  std::deque<GeneralEntity> generals_;
  std::vector<std::shared_ptr<void>> oldTables_;  ///< units still point at their rows
  int nextId_ = 900000;
};

}  // namespace Testing
