#pragma once

#include <array>
#include <string>

#include "core/records/CardDeckInfo.h"

namespace Vask {

struct SkillInfo;

/// The levels at which a card's stats are previewed.
struct PreviewLevels {
  int classLevel_ = 0;   ///< classes above the card's own
  int inGameLevel_ = 0;  ///< level-ups in a battle
  int mergeLevel_ = 1;   ///< stars
};

/// What the card detail says about a card's stats. These are the detail's own formulas, not the battle's.
struct StatSheet {
  struct Row {
    std::string icon;
    std::string title;
    std::string value;
  };
  enum RowIndex { kType, kAttack, kSpeed, kTarget, kSkillKind, kSkillEffect, kRows };

  std::array<Row, kRows> rows;
  int criticalDamage = 0;  ///< percent, with a running event's bonus
};

/// With the bond of the current team and the running buff event. The card must have its general's row.
StatSheet MakeStatSheet(const CardDeckInfo& card, const PreviewLevels& levels);

/// A skill's first and second value.
float MakeInGameAbilityType1(const SkillInfo& skill, int awakenLevel, int classLevel, int defaultClassLevel,
                             int inGameLevel);
float MakeInGameAbilityType2(const SkillInfo& skill, int awakenLevel, int classLevel, int defaultClassLevel,
                             int inGameLevel);

}  // namespace Vask
