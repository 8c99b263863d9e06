#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/Row.h"
#include "core/tables/SkillTypes.h"

/// A skill as its sheet holds it; the game reads `Vask::SkillInfo`.
struct SkillEntity {
  int id = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  Vask::SkillType type{};
  Vask::TargetType defaultTarget{};
  Vask::TargetType skillTarget{};
  Vask::SkillRangeType effectType{};
  float effectValue1 = 0;
  float gradeUpFactor1 = 0;
  float levelUpFactor1 = 0;
  float effectValue2 = 0;
  float gradeUpFactor2 = 0;
  float levelUpFactor2 = 0;
  float coolTime = 0;
  int objectId = 0;
  std::vector<std::string> functionIconName;
  std::vector<int> functionLocalId;
  Vask::SkillFunctionType functionType{};
  int castEffectId = 0;
  int hitEffectId = 0;

  TABLE_COLUMNS(id, nameLocalId, descLocalId, type, defaultTarget, skillTarget, effectType, effectValue1,
                gradeUpFactor1, levelUpFactor1, effectValue2, gradeUpFactor2, levelUpFactor2, coolTime, objectId,
                functionIconName, functionLocalId, functionType, castEffectId, hitEffectId)
  Vask::RowKey Key() const { return {id}; }
};

/// A skill object as its sheet holds it; the game reads `Vask::SkillObjectInfo`.
struct SkillObjectEntity {
  int id = 0;
  float lifeTime = 0;
  float installTime = 0;
  Vask::ObjectActiveType activeType{};
  float activeInterval = 0;
  float size = 0;
  int soundId = 0;
  std::string prefabName;

  TABLE_COLUMNS(id, lifeTime, installTime, activeType, activeInterval, size, soundId, prefabName)
  Vask::RowKey Key() const { return {id}; }
};

namespace Vask {

/// One of the two lines with which the card detail describes a skill.
struct SkillFunctionInfo {
  std::string skillFunctionIconName_;
  int skillFunctionLocalId_ = 0;
  SkillFunctionType skillFunctionType_{};
};

/// A skill of a unit or a boss. Each has two factors, which grow with the card.
struct SkillInfo {
  int id_ = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  SkillType type{};
  TargetType defaultTarget{};  ///< whom the unit shoots at
  TargetType skillTarget{};    ///< where the skill's objects go
  SkillRangeType effectType{};
  std::array<float, 2> effectValue{};
  std::array<float, 2> gradeUpFactor{};  ///< for each class level above the grade's first
  std::array<float, 2> levelUpFactor{};  ///< for each in-battle level above the first
  float coolTime = 0;
  int objectId = 0;  ///< a `SkillObjectInfo`, or 0
  int castEffectId = 0;
  int hitEffectId = 0;
  std::array<SkillFunctionInfo, 2> functions;

  RowKey Key() const { return {id_}; }
};

/// An object that a skill places on the path, an enemy or a unit. Times are in seconds.
struct SkillObjectInfo {
  int id_ = 0;
  float lifeTime = 0;
  float installTime = 0;
  ObjectActiveType activeType{};
  float activeInterval = 0;
  float objectSize = 0;
  int soundId = 0;
  std::string prefabName;

  RowKey Key() const { return {id_}; }
};

}  // namespace Vask
