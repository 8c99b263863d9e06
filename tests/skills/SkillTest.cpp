/*
 * Sets up small battles for the skill tests: Begin starts one with empty boards, Row and
 * Installing describe a skill, and Unit and Enemy place the fighters. Made-up skills and objects
 * are appended to the game's global tables, so the game finds them by id like its own. Since units
 * keep pointing into those tables, replaced tables and generals stay alive in the fixture. Objects
 * and Showing read the scene back, and Rig fixes the next random draws.
 */
#include "skills/SkillTest.h"

#include "core/effects/ObjectPool.h"
#include "engine/base/Random.h"
#include "engine/layout/Template.h"
#include "engine/scene/Scenes.h"
#include "skills/objects/ObjectShieldType.h"

namespace Testing {

void SkillTest::Begin(Layout layout) {
  StartQuiet(layout == kDuel ? BattleKind::Practice : layout == kCoop ? BattleKind::CoopPractice : BattleKind::History);
  Data().totalCriticalDamage_g = 150;
  // Removes whatever the start of the battle has put on the boards, and lets a test call Begin
  // again for its next case.
  Clear();
}

void SkillTest::Clear() {
  for (Board* board : {&Mine(), &Theirs()}) {
    while (board->UnitCount() > 0) board->RemoveUnit(*board->buildedUnitTurrets.front());
    // The list is taken out of the board first, so the loop does not walk a list that destroying
    // an enemy could change.
    for (EnemyBase* enemy : std::exchange(board->enemyList_, {})) {
      enemy->DestoryEffect();
      enemy->GetNode().Destroy();
    }
    // The buff is a pointer that a test may have aimed at a local variable, so it must not stay
    // for the next case.
    board->coupleBuff_ = nullptr;
    board->currentSP_ = 0;
    board->myGeneralDeck[0].attackDamage_ = 0;
  }
  for (Node* object : Objects()) object->Destroy();
}

SkillInfo SkillTest::Row(SkillType type, float first, float second) {
  return {.type = type, .defaultTarget = TargetType::NoAttack, .effectValue = {first, second}};
}

SkillInfo SkillTest::Installing(SkillObjectInfo object, float first, float second) {
  SkillInfo row = Row(SkillType::ObjectInstall, first, second);
  // Row and object share one fresh id, counted up from 900000. The row itself is not in a table
  // until Unit files it.
  row.objectId = object.id_ = ++nextId_;
  // "Shield" becomes "SkillObject/Shield", while an empty name stays empty and keeps meaning an
  // object without a template.
  if (!object.prefabName.empty()) object.prefabName.insert(0, "SkillObject/");
  Append(Data().g_skillObjectTable, object);
  return row;
}

SkillInfo SkillTest::Shooting(SkillInfo row, TargetType target) {
  row.defaultTarget = target;
  return row;
}

// Tables are replaced as a whole rather than extended. The old one is kept first, because units
// placed earlier still use its rows; shared_ptr<void> lets one vector hold tables of different
// record types.
template <class Record>
void SkillTest::Append(Table<Record>& table, Record row) {
  oldTables_.push_back(std::make_shared<Table<Record>>(table));
  std::vector<Record> rows(table.begin(), table.end());
  rows.push_back(std::move(row));
  table = Table<Record>(std::move(rows));
}

Turret& SkillTest::Unit(SkillInfo row, UnitSpec spec) {
  // Any id the row had is overwritten. The same number then identifies the general and its skill,
  // so both must be filed before PlaceUnit.
  row.id_ = ++nextId_;
  Append(Data().g_skillTable, row);
  // A deque keeps its elements in place when it grows at the end, so the generalInfo pointers of
  // earlier units stay valid.
  const GeneralEntity& general = generals_.emplace_back(GeneralEntity{.id = row.id_,
                                                                      .category = 1,
                                                                      .originAttack = 83,  // the formula adds 17
                                                                      .attackUpByLevel = 10,
                                                                      .defaultAttackSpeed = spec.interval,
                                                                      .attackSkillID = row.id_,
                                                                      .resourceId = 104});
  GeneralData record{.generalInfo = &general,
                     .cardClassLevel = spec.classLevel,
                     .awakenLevel = spec.awakening,
                     .unitStarLevel = spec.stars,
                     .unitInGameLevel = spec.level};
  RecomputeUnitStats(record);
  Board& board = Board::Of(spec.second);
  Turret& unit = board.PlaceUnit(spec.slot, record, 0);
  board.Refresh();
  return unit;
}

EnemyBase& SkillTest::Enemy(EnemySpec spec) {
  // Static, so that a boss can go on using it after this function has returned.
  static const BossEntity kBossWithoutSkills{.id = 1, .coolTime = 1000};
  // All test enemies are built on general 1, and this sets its class in the shared table.
  Data().GetGeneral(1)->unitClass = EnemyClass::First;
  const GeneralData record{.generalInfo = Data().GetGeneral(1),
                           .hp_ = spec.hp,
                           .moveSpeed_ = spec.speed,
                           .criticalRateDown_ = spec.criticalRateDown,
                           .criticalDamageDown_ = spec.criticalDamageDown,
                           .antiDebuffRate_ = spec.antiDebuffRate};
  const PlayerState side = SideOf(spec.second);
  const int number = ++Mode().enemyIndex_;
  EnemyBase* enemy = nullptr;
  switch (spec.type) {
    case EnemyType::Normal: enemy = &Mode().PlaceEnemy(side, number, record); break;
    case EnemyType::MiddleBoss: enemy = &Mode().PlaceMiddleBoss(side, number, record); break;
    case EnemyType::Boss: enemy = &Mode().PlaceBoss(side, number, record, kBossWithoutSkills); break;
  }
  // Position and waypoint are set last, to replace the ones the enemy got when it was placed.
  enemy->GetNode().SetPosition(spec.at);
  enemy->wayPointIndex = spec.waypoint;
  return *enemy;
}

// The shield is attached directly, without a flight. It hangs below the local board's root even
// for a unit of the second board, and Objects counts it there.
void SkillTest::Shield(Turret& unit) {
  unit.shieldObject_ = &Template::Load("SkillObject/Shield").Instantiate<ObjectShieldType>(*Mine().skillObejctRoot_);
}

std::vector<Node*> SkillTest::Objects() {
  std::vector<Node*> nodes;
  for (const ObjectBase* object : Scenes::Instance().Root().GetAllInChildren<ObjectBase>()) {
    const Node* parent = object->GetNode().Parent();
    // An object attached to something other than a board's object root is left out.
    if (parent == Mine().skillObejctRoot_ || parent == Theirs().skillObejctRoot_) nodes.push_back(&object->GetNode());
  }
  return nodes;
}

int SkillTest::Showing(std::string_view effect) {
  const Template pool = Template::Load("Effect/" + std::string(effect));
  int count = 0;
  for (const PooledObject* instance : Scenes::Instance().Root().GetAllInChildren<PooledObject>()) {
    // Instances waiting in their pool are inactive and do not count; the pool's name tells which
    // effect an instance belongs to.
    count += instance->IsActive() && instance->pool->GetNode().Name() == pool.Name();
  }
  return count;
}

// Tries seeds from 0 until one yields the wanted draws in this order. Each value must lie between
// 0 and count - 1, or no seed can match. The search grows with the product of the counts: 5 * 100
// * 235 takes about 117500 tries on average. The game must then draw with the same ranges, and
// nothing else may draw in between.
void SkillTest::Rig(std::vector<Roll> rolls) {
  for (int seed = 0;; ++seed) {
    Random trial(seed);
    const auto comesUp = [&](Roll roll) { return trial.Range(0, roll.count) == roll.value; };
    if (std::all_of(rolls.begin(), rolls.end(), comesUp)) return Random::Game().Seed(seed);
  }
}

}  // namespace Testing
