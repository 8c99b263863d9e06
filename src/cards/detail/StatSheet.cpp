/*
 * Works out a card's numbers at given preview levels and turns them into the titled rows of a stat
 * sheet. StatsOf gathers the numbers: base values, then the bond, then event buffs, then the two
 * abilities of the skill. MakeStatSheet lays out default rows from them, and the Describe
 * functions overwrite those that the skill presents differently. These must run in their order,
 * because later ones replace rows that earlier ones filled.
 */
#include "cards/detail/StatSheet.h"

#include <algorithm>

#include "cards/CardProgress.h"
#include "core/DataMgr.h"
#include "core/GeneralDataMgr.h"
#include "core/util/Rounding.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"

namespace Vask {
namespace {

using Row = StatSheet::Row;

constexpr float kPercent = 0.01f;
// Keeps a shortened cool time from reaching zero or going below it.
constexpr float kLeastAwakenedAbility2 = 0.1f;
constexpr size_t kEventBuffs = 2;
// Row titles have consecutive text ids, so a row's index is also its offset from the first title.
constexpr int kTargetTitle = DataMgr::TEXT_CARD_DECK_INFO_TITLE_1 + StatSheet::kTarget;
constexpr const char* kNothing = "-";
constexpr const char* kBlankIcon = "Cards/BlankStat";

// The values are matched against the numbers in an event's BuffTypes, so their order must not
// change.
enum EventBuff { kAttackBuff, kSpeedBuff, kCriticalDamageBuff };

/// The numbers behind the rows.
struct Stats {
  int attack = 0;
  // Seconds between attacks, so a smaller number is faster.
  float interval = 0;
  int criticalDamage = 0;
  int stars = 1;
  // Both abilities stay 0 for a general without a skill.
  float ability1 = 0;
  float ability2 = 0;
};

// Growth is linear in class and level, and level 1 adds nothing. A base of 10 with 2 classes
// gained at 1.5 each and level 3 at 2 per level gives 10 + 3 + 4 = 17.
float GrownAbility(const SkillInfo& skill, size_t which, int classesGained, int inGameLevel) {
  return skill.effectValue[which] + static_cast<float>(classesGained) * skill.gradeUpFactor[which] +
         static_cast<float>(inGameLevel - 1) * skill.levelUpFactor[which];
}

const GeneralAwakenInfo* AwakeningOf(int awakenLevel) {
  // Level 0 means not awakened and has no row to look up. Callers treat null as no bonus.
  return awakenLevel >= 1 ? DataMgr::Instance().GetGeneralAwakenInfo(awakenLevel) : nullptr;
}

void AddBond(Stats& stats, int generalId) {
  const DataMgr& data = DataMgr::Instance();
  const GeneralCoupleInfo* couple = data.GetGeneralCoupleInfo(data.myInfo_g.CurrentDeck());
  // The bond belongs to the current team, so a card outside it gets nothing even while the bond
  // holds.
  if (couple != nullptr && IsInCurrentTeam(generalId)) stats.attack = RaisedBy(stats.attack, couple->AddAttackPower);
}

void AddEventBuffs(Stats& stats, int generalId) {
  const DataMgr& data = DataMgr::Instance();
  const BuffEventEntity* event = data.GetBuffEvent(data.buffEventId_g);
  // An event counts only while at least 1 of its remaining time is left.
  if (event == nullptr || data.buffEventRemainTime_g < 1) return;
  if (std::count(event->GeneralIds.begin(), event->GeneralIds.end(), generalId) == 0) return;

  // Stops at the shortest of the three limits, so both lists can be indexed safely: 3 types with 1
  // value apply one buff.
  for (size_t i = 0; i < std::min({kEventBuffs, event->BuffTypes.size(), event->BuffValues.size()}); ++i) {
    const int value = event->BuffValues[i];
    switch (event->BuffTypes[i]) {
      case kAttackBuff: stats.attack = RaisedBy(stats.attack, value); break;
      // A value of 25 shortens 2 s to 1.5 s. A second speed buff works on the interval already
      // shortened.
      case kSpeedBuff: stats.interval -= stats.interval * static_cast<float>(value) * kPercent; break;
      case kCriticalDamageBuff: stats.criticalDamage = SaturatingAdd(stats.criticalDamage, value); break;
      default: break;
    }
  }
}

Stats StatsOf(const CardDeckInfo& card, const SkillInfo* skill, const PreviewLevels& levels) {
  const GeneralEntity& general = *card.generalInfo_;
  // The preview adds to the card's own class, while the awakening level below is taken as it is.
  const int classLevel = card.classLevel + levels.classLevel_;
  // The preview counts in-game levels from 0, the formulas from 1.
  const int level = levels.inGameLevel_ + 1;
  Stats stats{.attack = GeneralDataMgr::MakeAttackPoint(general, classLevel, level, card.awakenLevel_),
              .interval = GeneralDataMgr::MakeAttackSpeed(general, classLevel),
              .criticalDamage = DataMgr::Instance().totalCriticalDamage_g,
              .stars = levels.mergeLevel_};
  AddBond(stats, card.id);
  // Comes after the bond, so an event's attack buff raises the attack that already includes it.
  AddEventBuffs(stats, general.id);
  if (skill != nullptr) {
    // Abilities grow from the class at which a general of this grade starts, not from class 0.
    const int firstClass = DataMgr::GetGeneralDefaultClassLevel(general.rank);
    stats.ability1 = MakeInGameAbilityType1(*skill, card.awakenLevel_, classLevel, firstClass, level);
    stats.ability2 = MakeInGameAbilityType2(*skill, card.awakenLevel_, classLevel, firstClass, level);
  }
  return stats;
}

std::string SecondsText(float seconds) { return FormatDecimal(seconds, 2, 2) + "s"; }
std::string HitsText(int hits) { return FormatText(LocalText(DataMgr::TEXT_ABILITY_DESC_ATTACK_CNT), hits); }
std::string RateText(float share) {
  // The share becomes a percentage here: 1.5 is formatted as 150.
  return FormatText(LocalText(DataMgr::TEXT_RATE_DAMAGE), FormatDecimal(share * 100, 0, 2));
}
Row CoolTimeRow(float seconds) {
  return {"Icon/Clock", LocalText(DataMgr::TEXT_SKILL_COOL_TIME), SecondsText(seconds)};
}

const char* TargetIcon(TargetType target) {
  switch (target) {
    case TargetType::NearToTurret: return "Icon/TargetNear";
    case TargetType::WeakEnemy: return "Icon/TargetWeak";
    case TargetType::StrongEnemy:
    case TargetType::StrongEnemyAndNoDebuff: return "Icon/TargetStrong";
    case TargetType::NearEndPoint:
    case TargetType::NearEndPointAndNoDebuff:
    case TargetType::NearEndPointAndNoObjectDebuff: return "Icon/TargetFront";
    case TargetType::RandomLine:
    case TargetType::RandomEnemy: return "Icon/TargetRandom";
    default: return "Icon/Target";
  }
}

void DescribeTarget(StatSheet& sheet, const SkillInfo& skill, const Stats& stats) {
  Row& target = sheet.rows[StatSheet::kTarget];
  target.icon = TargetIcon(skill.defaultTarget);
  if (skill.defaultTarget != TargetType::NoAttack) {
    target.value = LocalText(DataMgr::TEXT_TARGETTING_TYPE_1 + static_cast<int>(skill.defaultTarget));
    return;
  }
  // A skill that does not attack shows the same "none" text for its target and its attack.
  target.value = sheet.rows[StatSheet::kAttack].value = LocalText(DataMgr::TEXT_TARGETTING_NONE);
  const SkillObjectInfo* object = DataMgr::Instance().GetSkillObjectInfo(skill.objectId);
  if (object != nullptr && object->activeType == ObjectActiveType::AttackObstacle) {
    // The first star saves nothing, and each further one takes off an equal part of the interval.
    // The cast to float keeps the division from dropping the fraction.
    const float saved = stats.interval * static_cast<float>(stats.stars - 1) / DataMgr::MAX_UNIT_STAR_LEVEL;
    sheet.rows[StatSheet::kSpeed] = CoolTimeRow(stats.interval - saved);
  }
}

void DescribeKind(StatSheet& sheet, const SkillInfo& skill) {
  const auto& [heading, kind] = skill.functions;
  // Without a heading the row keeps its blank default.
  if (heading.skillFunctionLocalId_ == 0) return;
  sheet.rows[StatSheet::kSkillKind] = {heading.skillFunctionIconName_, LocalText(heading.skillFunctionLocalId_),
                                       LocalText(kind.skillFunctionLocalId_)};
}

void DescribeEffect(StatSheet& sheet, const SkillInfo& skill, const Stats& stats) {
  Row& effect = sheet.rows[StatSheet::kSkillEffect];
  // Multiplies by the stars, so 40 at 3 stars shows 120. The product saturates instead of
  // overflowing.
  const auto perStar = [&](int titleId, int amount) {
    effect.title = LocalText(titleId);
    effect.value = std::to_string(SaturatingMul(amount, stats.stars));
  };
  switch (skill.functions[1].skillFunctionType_) {
    case SkillFunctionType::None:
      if (skill.defaultTarget != TargetType::NoAttack) effect.value = HitsText(stats.stars);
      break;
    case SkillFunctionType::AttackObjectCoolTimeDownAndDamageUp:
      perStar(DataMgr::TEXT_ATTACK_OBJECT_DAMAGE, stats.attack);
      break;
    case SkillFunctionType::MeleeRotationAttackCntUp:
      // Every second star adds a hit, up to three: 1 and 2 stars give 1, 3 and 4 give 2, and 5 or
      // more give 3.
      effect.value = HitsText(std::min((stats.stars + 1) / 2, 3));
      sheet.rows[StatSheet::kAttack].value = RateText(stats.ability1);
      sheet.rows[StatSheet::kSpeed].value = kNothing;
      break;
    case SkillFunctionType::MeleeAttack:
      effect.value = HitsText(stats.stars);
      sheet.rows[StatSheet::kAttack].value = RateText(stats.ability1);
      break;
    case SkillFunctionType::GetSp:
      perStar(DataMgr::TEXT_GET_SP, Nearest(stats.ability1));
      // For this kind the second ability is a cool time, and it replaces the whole speed row.
      sheet.rows[StatSheet::kSpeed] = CoolTimeRow(stats.ability2);
      break;
    case SkillFunctionType::DotDamage: perStar(DataMgr::TEXT_DOT_DAMAGE, Nearest(stats.ability1)); break;
    case SkillFunctionType::AddAttackAllEnemysUp: perStar(DataMgr::TEXT_ADD_DAMAGE, Nearest(stats.ability1)); break;
    case SkillFunctionType::Obstacle:
      effect = {"Icon/Clock", LocalText(DataMgr::TEXT_LIFE_TIME), SecondsText(stats.ability1)};
      // Replaces the row that DescribeKind wrote, so this function has to run after it.
      sheet.rows[StatSheet::kSkillKind] = CoolTimeRow(stats.ability2);
      break;
  }
}

}  // namespace

float MakeInGameAbilityType1(const SkillInfo& skill, int awakenLevel, int classLevel, int defaultClassLevel,
                             int inGameLevel) {
  const float value = GrownAbility(skill, 0, classLevel - defaultClassLevel, inGameLevel);
  const GeneralAwakenInfo* awakening = AwakeningOf(awakenLevel);
  // A value of 20 with a bonus of 10 percent becomes 22.
  return awakening == nullptr ? value : value + value * static_cast<float>(awakening->AddBuffPercent) * kPercent;
}

float MakeInGameAbilityType2(const SkillInfo& skill, int awakenLevel, int classLevel, int defaultClassLevel,
                             int inGameLevel) {
  const float value = GrownAbility(skill, 1, classLevel - defaultClassLevel, inGameLevel);
  const GeneralAwakenInfo* awakening = AwakeningOf(awakenLevel);
  // Returns before the lower limit, which applies to awakened cards alone.
  if (awakening == nullptr) return value;

  const SkillFunctionType type = skill.functions[1].skillFunctionType_;
  const bool isCoolTime = type == SkillFunctionType::GetSp || type == SkillFunctionType::Obstacle;
  // Awakening improves a cool time by shortening it, so the sign flips: with 20 percent, a value
  // of 10 becomes 8 as a cool time and 12 otherwise.
  const float change = value * static_cast<float>(awakening->AddBuffPercent) * (isCoolTime ? -kPercent : kPercent);
  return std::max(value + change, kLeastAwakenedAbility2);
}

StatSheet MakeStatSheet(const CardDeckInfo& card, const PreviewLevels& levels) {
  const GeneralEntity& general = *card.generalInfo_;
  const SkillInfo* skill = DataMgr::Instance().GetSkillInfo(general.attackSkillID);
  const Stats stats = StatsOf(card, skill, levels);

  StatSheet sheet;
  // Has no row of its own and is handed over beside them.
  sheet.criticalDamage = stats.criticalDamage;
  // The order must match the row indices of StatSheet, which the Describe functions use.
  // Categories count from 1, hence the - 1 in the first row's text id.
  sheet.rows = {{
      {PicturePaths::Category(general.category), LocalText(DataMgr::TEXT_CARD_DECK_INFO_TITLE_1),
       LocalText(DataMgr::TEXT_GENERAL_STATUS_1 + general.category - 1)},
      {"Icon/Sword", LocalText(DataMgr::TEXT_CARD_DECK_INFO_ATTACK), std::to_string(stats.attack)},
      {"Icon/Speed", LocalText(DataMgr::TEXT_CARD_DECK_INFO_ATTACK_SPEED), SecondsText(stats.interval)},
      {"Icon/Target", LocalText(kTargetTitle), kNothing},
      {kBlankIcon, kNothing, kNothing},
      {kBlankIcon, kNothing, kNothing},
  }};
  // Without a skill the target and both skill rows keep their dashes.
  if (skill == nullptr) return sheet;
  DescribeTarget(sheet, *skill, stats);
  DescribeKind(sheet, *skill);
  DescribeEffect(sheet, *skill, stats);
  return sheet;
}

}  // namespace Vask
