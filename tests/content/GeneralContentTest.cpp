/*
 * Checks the shipped tables for rows that would break a screen or a battle. Each test walks one
 * table, follows its ids into the others, and expects the texts, pictures, effects and rows that
 * they name to exist. Other checks guard limits that the code relies on, such as skill values that
 * keep their sign as they grow, and lists of a fixed length. Where a missing row would be
 * dereferenced next, an ASSERT ends the test first.
 */
#include <array>
#include <set>

#include "content/ShippedContent.h"

namespace Vask {
namespace {

using GeneralContent = Testing::ShippedContent;

constexpr int kGenerals = 252;
constexpr int kBosses = 5;

/// A skill value at the highest class level, in-battle level and awakening.
float FullyGrown(const GameTables& tables, const GeneralEntity& general, std::size_t factor) {
  // The general's skill must exist, as the result of the lookup is used unchecked. Callers assert
  // that before they call.
  const SkillInfo& skill = *tables.GetSkillInfo(general.attackSkillID);
  // Growth starts from the class that the rank begins with, so a higher rank has fewer steps left
  // to the highest class.
  const int classes = GameTables::MAX_CLASS_LEVEL - GameTables::GetGeneralDefaultClassLevel(general.rank);
  const float value = skill.effectValue[factor] + skill.gradeUpFactor[factor] * static_cast<float>(classes) +
                      skill.levelUpFactor[factor] * (GameTables::MAX_UNIT_LEVEL - 1);
  const int bonus = tables.GetGeneralAwakenInfo(GameTables::MAX_AWAKEN_LEVEL)->AddBuffPercent;
  // The awakening bonus is a percentage of the grown value: a bonus of 50 multiplies it by 1.5.
  return value * (1 + static_cast<float>(bonus) / 100);
}

template <class Enum>
void ExpectAllUsed(const char* what, const std::set<Enum>& used, std::initializer_list<int> wanted) {
  // Looks in one direction only: a wanted value that is not used fails, while a used value missing
  // from the list goes unnoticed. A new kind therefore has to be added to the list by hand.
  for (const int value : wanted) EXPECT_TRUE(used.contains(static_cast<Enum>(value))) << "unused " << what << value;
}

TEST_F(GeneralContent, EveryGeneralHasNamePicturesAndASkill) {
  ExpectKeys("the general table", tables_.g_generalExcel, 1, kGenerals);
  std::set<std::string> names;
  for (const GeneralEntity& general : tables_.g_generalExcel) {
    const auto row = AtRow("general", general.id);
    ExpectTexts({general.nameLocalId, general.descLocalId});
    // Inserting a name that is already there reports false, so two generals with the same English
    // name fail here.
    EXPECT_TRUE(names.insert(tables_.GetText(general.nameLocalId, LanguageType::English)).second);
    ExpectPicture("FaceIcon/ICon" + std::to_string(general.resourceId));
    ExpectPicture("CardImg/" + std::to_string(general.resourceId));
    EXPECT_TRUE(general.nation >= 0 && general.nation < NationType::MAX);
    EXPECT_TRUE(general.rank >= 0 && general.rank < CardGrade::MAX);
    // Regions count from 1 and include their maximum, unlike nation and rank, which count from 0
    // and stay below theirs.
    EXPECT_TRUE(general.category >= 1 && general.category <= SuppressRegion::MAX);
    EXPECT_TRUE(tables_.GetSkillInfo(general.attackSkillID));
  }
  EXPECT_FALSE(tables_.g_coopEnemyList.empty());
  // These three have to be able to attack, so their skills must have a target.
  for (const int attacker : {30, 168, 251}) {
    EXPECT_NE(tables_.GetSkillInfo(tables_.GetGeneral(attacker)->attackSkillID)->defaultTarget, TargetType::NoAttack)
        << "general " << attacker;
  }
}

TEST_F(GeneralContent, EachNationsStarterDeckIsLedByOneOfItsOwn) {
  int nation = 0;
  for (const int leader : {249, 51, 34, 163, 251}) {
    // The leaders are listed in the order of the nations, from 0 to 4, so the order of the ids
    // matters.
    EXPECT_EQ(tables_.GetGeneral(leader)->nation, nation++) << "general " << leader;
  }
}

TEST_F(GeneralContent, GrowthNeverTurnsASkillOffOrRemovesTheAttackInterval) {
  for (const GeneralEntity& general : tables_.g_generalExcel) {
    const auto row = AtRow("general", general.id);
    const SkillInfo* skill = tables_.GetSkillInfo(general.attackSkillID);
    // This has to stop the test, because FullyGrown would follow a null pointer for a general
    // without a skill.
    ASSERT_TRUE(skill);
    // Each class shortens the interval by the same amount. Counting all classes from zero asks for
    // slightly more than a general can reach: 1.5 seconds with 0.05 a class and ten classes would
    // leave 1.0.
    EXPECT_GT(general.defaultAttackSpeed, general.attackSpeedUpByRank * GameTables::MAX_CLASS_LEVEL);
    for (const std::size_t factor : {0U, 1U}) {
      // Compares signs, not sizes: a value that works at the start must still be above zero when
      // fully grown, and one that is zero or less must not become positive.
      EXPECT_EQ(FullyGrown(tables_, general, factor) > 0, skill->effectValue[factor] > 0) << "factor " << factor;
    }
    constexpr int kNeighbours = 4;
    // These skills take a share off the attack interval, and up to four neighbours may act on the
    // same general. Four times 0.2 leaves a fifth of the interval, while four times 0.25 would
    // leave nothing. For other skills the factor is 0, and the check passes by itself.
    const int stacks = skill->type == SkillType::BuffAttackSpeedUpBySide ? kNeighbours
                       : skill->type == SkillType::AttackSpeedUp         ? 1
                                                                         : 0;
    EXPECT_LT(FullyGrown(tables_, general, 0) * static_cast<float>(stacks), 1);
  }
}

TEST_F(GeneralContent, EveryBehaviourBelongsToAGeneralThatCanBeObtained) {
  std::set<SkillType> types;
  std::set<TargetType> targets;
  std::set<ObjectActiveType> objects;
  for (const GeneralEntity& general : tables_.g_generalExcel) {
    const SkillInfo* skill = tables_.GetSkillInfo(general.attackSkillID);
    // Generals that players cannot get or use do not count, or a behaviour could seem covered
    // without ever being seen. A missing skill is skipped, since the test of the general table
    // reports it.
    if (!skill || general.allUser != 1 || general.useUser != 1) continue;
    types.insert(skill->type);
    targets.insert(skill->defaultTarget);
    if (const SkillObjectInfo* object = tables_.GetSkillObjectInfo(skill->objectId)) objects.insert(object->activeType);
  }
  // The numbers are the values of the enum. Taking a general out of play can fail this test if no
  // other one has the same kind of skill.
  ExpectAllUsed("skill type ", types, {0,  1,  4,  5,  6,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,  22, 23,
                                       24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 129, 135});
  ExpectAllUsed("target type ", targets, {0, 2, 3, 4, 7, 8, 9, 10, 11, 100});
  ExpectAllUsed("object kind ", objects, {0, 1, 3, 7, 8, 9, 10, 11, 13});
}

TEST_F(GeneralContent, SkillsNameWhatTheirKindNeeds) {
  for (const SkillInfo& skill : tables_.g_skillTable) {
    const auto row = AtRow("skill", skill.id_);
    ExpectTexts({skill.nameLocalId, skill.descLocalId});
    ExpectEffect(skill.castEffectId);
    ExpectEffect(skill.hitEffectId);
    for (const SkillFunctionInfo& function : skill.functions) {
      ExpectTexts({function.skillFunctionLocalId_});
      ExpectPicture(function.skillFunctionIconName_);
    }
    const bool melee = skill.type == SkillType::MeleeAttack || skill.type == SkillType::MeleeRotateAttack;
    // Holds both ways: a melee skill must aim at the melee target, and no other skill may.
    EXPECT_EQ(skill.defaultTarget == TargetType::Melee, melee);

    const SkillObjectInfo* object = tables_.GetSkillObjectInfo(skill.objectId);
    // Either the object exists, or the skill names none with id 0. A skill that installs an object
    // has no such way out.
    EXPECT_TRUE(object || (skill.objectId == 0 && skill.type != SkillType::ObjectInstall));
    if (skill.type == SkillType::DebuffActivateObjectIfEnemyDie) {
      EXPECT_TRUE(object && object->activeType == ObjectActiveType::AttackObstacle && object->lifeTime > 0);
      // The object's id is looked up in the skill table as well, so the two tables must agree on
      // it.
      EXPECT_TRUE(tables_.GetSkillInfo(skill.objectId)) << "the trap needs a skill row of its own id";
    } else if (skill.type == SkillType::BossMeteor) {
      EXPECT_TRUE(object && object->activeType == ObjectActiveType::StarLevelDownByBoss);
    }
  }
  EXPECT_TRUE(tables_.GetSkillInfo(10001));
}

TEST_F(GeneralContent, FiveBossesShareAllSevenBossSkills) {
  // The ids must run from 1 without a gap, up to the number of bosses.
  ExpectKeys("the boss table", tables_.g_bossExcel, 1, kBosses);
  std::set<SkillType> types;
  for (const BossEntity& boss : tables_.g_bossExcel) {
    const auto row = AtRow("boss", boss.id);
    ExpectTexts({boss.nameLocalId, boss.descLocalId});
    ExpectGenerals(std::array{boss.generalId});
    EXPECT_EQ(boss.useSkillId.size(), 3U);
    for (const int id : boss.useSkillId) {
      const SkillInfo* skill = tables_.GetSkillInfo(id);
      // Boss skills are the types from BossHatching upwards. The test stops here if the row is
      // missing, because the next lines read it.
      ASSERT_TRUE(skill && skill->type >= SkillType::BossHatching) << "no boss skill " << id;
      types.insert(skill->type);
      // A peer replays these two from fixed rows.
      EXPECT_EQ(skill->type == SkillType::BossMeteor, id == 31);
      EXPECT_EQ(skill->type == SkillType::BossRoar, id == 41);
    }
  }
  // Five bosses with three skills each fill 15 places, and between them every one of the seven
  // types has to occur.
  ExpectAllUsed("boss skill ", types, {1000, 1001, 1002, 1003, 1004, 1005, 1006});
}

TEST_F(GeneralContent, EveryCoupleCanBeFieldedAndIsNotHiddenByAnother) {
  for (const GeneralCoupleInfo& couple : tables_.g_generalCoupleExcel_) {
    const auto row = AtRow("couple", couple.id);
    ExpectTexts({couple.nameLocalId});
    // Stops the test on a bad count, because it is used next to take that many ids from the front
    // of the list.
    ASSERT_TRUE(couple.coupleCnt >= 2 && couple.coupleCnt <= GameTables::MAX_CARD_DECK_SLOT);
    ExpectGenerals(std::span(couple.generalIds_).first(static_cast<std::size_t>(couple.coupleCnt)));
    // Looks the couple up by its own generals and compares addresses. If a different row answers
    // for the same generals, this couple could not be found and the test fails.
    EXPECT_EQ(tables_.GetGeneralCoupleInfo(couple.generalIds_), &couple);
  }
}

TEST_F(GeneralContent, SpecialGeneralsAndBuffEventsFitTheirScreens) {
  EXPECT_TRUE(tables_.GetSpecialGeneral(0));
  for (const SpecialGeneralEntity& special : tables_.g_specialGeneralExcel_) {
    const auto row = AtRow("special generals", special.id);
    // The four lists stand in the order of the grades, so the counter is the rank that each
    // general in the list must have.
    int grade = 0;
    for (const auto& ids :
         {special.normalGeneralIds, special.rareGeneralIds, special.heroGeneralIds, special.legendGeneralIds}) {
      EXPECT_LE(ids.size(), 10U);
      // The lookup is checked before the rank is read, so an unknown id fails without a crash.
      for (const int id : ids) EXPECT_TRUE(tables_.GetGeneral(id) && tables_.GetGeneral(id)->rank == grade) << id;
      ++grade;
    }
  }
  for (const BuffEventEntity& event : tables_.g_buffEventExcel_) {
    const auto row = AtRow("buff event", event.Id);
    ExpectTexts({event.NameLocalID, event.DescLocalID});
    ExpectGenerals(event.GeneralIds);
    EXPECT_GE(event.GeneralIds.size(), 3U);
    // Types and values are read in pairs, so both lists need the same length, here two.
    EXPECT_EQ(event.BuffTypes.size(), 2U);
    EXPECT_EQ(event.BuffValues.size(), 2U);
  }
}

}  // namespace
}  // namespace Vask
