#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/Row.h"

/// A general: a card of the collection, a unit on the board, or the face of an enemy.
struct GeneralEntity {
  int id = 0;
  std::string nameDesc;  ///< the designer's label
  int nation = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  int rank = 0;      ///< the card grade, a `CardGrade`
  int category = 0;  ///< the general's type, from 1
  int playType = 0;
  int originAttack = 0;
  int attackUpByRank = 0;
  int attackUpByLevel = 0;
  float defaultAttackSpeed = 0;  ///< seconds between attacks
  float attackSpeedUpByRank = 0;
  float moveSpeed = 0;
  int DP = 0;
  int originHP = 0;
  int HPUpByGrade = 0;
  int HPUpByLevel = 0;
  mutable int unitClass = 0;  ///< an enemy's class, written by the game mode that spawns it
  int combineType = 0;
  int combineUp = 0;
  int defenseSkillID = 0;
  int attackSkillID = 0;
  int destroyGainSP = 0;
  int buildSP = 0;
  int resourceId = 0;  ///< the number in "FaceIcon/ICon<n>" and "CardImg/<n>"
  int allUser = 0;
  int useUser = 0;
  int attackColor = 0;  ///< the colour index of its bullets
  std::string generalStatus;
  int openTier = 0;

  TABLE_COLUMNS(id, nameDesc, nation, nameLocalId, descLocalId, rank, category, playType, originAttack, attackUpByRank,
                attackUpByLevel, defaultAttackSpeed, attackSpeedUpByRank, moveSpeed, DP, originHP, HPUpByGrade,
                HPUpByLevel, unitClass, combineType, combineUp, defenseSkillID, attackSkillID, destroyGainSP, buildSP,
                resourceId, allUser, useUser, attackColor, generalStatus, openTier)
  Vask::RowKey Key() const { return {id}; }
};

/// The price and the gains of one awakening level.
struct GeneralAwakenInfo {
  int id = 0;  ///< the awakening level, from 1
  int needLevel = 0;
  int needNationToken = 0;
  int needSuppressToken = 0;
  int needPopularToken = 0;
  int needSilver = 0;
  int AddAttackPowerPercent = 0;
  int AddBuffPercent = 0;
  int AddCriticalDamagePercent = 0;
  int AddAttackPower = 0;

  TABLE_COLUMNS(id, needLevel, needNationToken, needSuppressToken, needPopularToken, needSilver, AddAttackPowerPercent,
                AddBuffPercent, AddCriticalDamagePercent, AddAttackPower)
  Vask::RowKey Key() const { return {id}; }
};

/// A bonus for a deck that holds a given group of two to five generals.
struct GeneralCoupleInfo {
  int id = 0;
  int nameLocalId = 0;
  int coupleCnt = 0;
  int Nation = 0;
  int GeneralID1 = 0;
  int GeneralID2 = 0;
  int GeneralID3 = 0;
  int GeneralID4 = 0;
  int GeneralID5 = 0;
  int AddCriticalRate = 0;
  int AddAttackPower = 0;
  std::array<int, 5> generalIds_{};  ///< the five member columns; the first `coupleCnt` count

  TABLE_COLUMNS(id, nameLocalId, coupleCnt, Nation, GeneralID1, GeneralID2, GeneralID3, GeneralID4, GeneralID5,
                AddCriticalRate, AddAttackPower)
  Vask::RowKey Key() const { return {id}; }
};

/// The generals of one special category and their attack buff, by grade.
struct SpecialGeneralEntity {
  int id = 0;
  int category = 0;
  std::vector<int> normalGeneralIds;
  std::vector<int> rareGeneralIds;
  std::vector<int> heroGeneralIds;
  std::vector<int> legendGeneralIds;
  int apNormalBuff = 0;
  int apRareBuff = 0;
  int apHeroBuff = 0;
  int apLegendBuff = 0;

  TABLE_COLUMNS(id, category, normalGeneralIds, rareGeneralIds, heroGeneralIds, legendGeneralIds, apNormalBuff,
                apRareBuff, apHeroBuff, apLegendBuff)
  Vask::RowKey Key() const { return {category}; }
};

/// A box of cards.
struct CardTicketBoxEntity {
  int id = 0;
  int grade = 0;
  int tier = 0;
  int gold = 0;
  int silver = 0;
  int addSilver = 0;
  int normalGradeCardCnt = 0;
  int rareGradeCardCnt = 0;
  int heroGradeCardCnt = 0;
  int legendGradeCardCnt = 0;
  int legnedGradeDropRate = 0;
  int pickGeneralCard = 0;
  std::string ResourceIcon;

  TABLE_COLUMNS(id, grade, tier, gold, silver, addSilver, normalGradeCardCnt, rareGradeCardCnt, heroGradeCardCnt,
                legendGradeCardCnt, legnedGradeDropRate, pickGeneralCard, ResourceIcon)
  Vask::RowKey Key() const { return {id}; }
  Vask::RowKey SecondKey() const { return {tier}; }
};

namespace Vask {

/// What it takes to leave one class level, and what a card of that level gives. The arrays go by card grade.
struct CardGrowthInfo {
  int classLevel_ = 1;
  int gainExp_ = 0;
  std::array<int, 4> nextLevelNeedCnt{};
  std::array<int, 4> nextLevelNeedMoney{};
  std::array<int, 4> criticalDamage{};

  RowKey Key() const { return {classLevel_}; }
};

}  // namespace Vask
