/*
 * Walks the game's own skill tables and checks that each entry can be used: effects exist with
 * their templates, ordinary skill types get a real class, and objects can be instantiated. The
 * rows are taken as they are, not built by the fixture.
 */
#include "core/EffectMgr.h"
#include "engine/layout/Template.h"
#include "skills/SkillTest.h"
#include "skills/units/SimpleSkills.h"

namespace Testing {
namespace {

using ShippedSkills = SkillTest;

TEST_F(ShippedSkills, EveryRowHasItsClassEffectsAndObject) {
  Begin();
  // The loop runs over a copy, because Unit replaces g_skillTable with a longer table on each
  // pass.
  for (const SkillInfo& row : Table(Data().g_skillTable)) {
    SCOPED_TRACE(row.id_);
    // An id of 0 means that the row has no such effect.
    for (const int id : {row.hitEffectId, row.castEffectId}) {
      const EffectInfo* effect = EffectMgr::Instance().GetEffectInfo(id);
      EXPECT_TRUE(id == 0 || (effect != nullptr && Template::Find(effect->resourceName_)));
    }
    // Types from BossHatching on are not put on a unit here; their effects have been checked
    // above.
    if (row.type >= SkillType::BossHatching) continue;
    EXPECT_EQ(Unit(row).GetNode().Get<SkillDummyType>(), nullptr);
    EXPECT_EQ(Data().GetSkillObjectInfo(row.objectId) != nullptr,
              row.type == SkillType::ObjectInstall || row.type == SkillType::DebuffActivateObjectIfEnemyDie);
    Clear();
  }
}

TEST_F(ShippedSkills, EveryObjectCanBeSeen) {
  Begin();
  int slot = 0;
  for (const SkillObjectInfo& object : Data().g_skillObjectTable) {
    if (object.prefabName.empty()) continue;
    // Each object gets a slot position of its own, so none hides another on the screen.
    Template::Load(object.prefabName)
        .Instantiate(*Mine().skillObejctRoot_)
        .SetWorldPosition(Mine().SlotPosition(slot++));
  }
  Tick();
  ExpectSoundScreen();
}

}  // namespace
}  // namespace Testing
