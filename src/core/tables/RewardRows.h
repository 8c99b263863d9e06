#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/GameTypes.h"
#include "core/tables/Row.h"

/// Something that the player can be given.
struct RewardEntity {
  int id = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  Vask::RewardType rewardType{};
  int rewardValue = 0;    ///< the general of a card, the row of a box, else the amount
  int rewardValueEx = 0;  ///< how many cards or boxes (0 stands for one)

  TABLE_COLUMNS(id, nameLocalId, descLocalId, rewardType, rewardValue, rewardValueEx)
  Vask::RowKey Key() const { return {id}; }
};

/// A daily mission or an achievement.
struct MissionEntity {
  int id = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  int slotType = 0;
  Vask::MissionCategory category{};
  int nextMissionId = 0;
  Vask::MissionType conditionType{};
  int conditionValue1 = 0;  ///< the goal
  int conditionValue2 = 0;
  int rewardId = 0;
  int gainExp = 0;

  bool operator==(const MissionEntity&) const = default;

  TABLE_COLUMNS(id, nameLocalId, descLocalId, slotType, category, nextMissionId, conditionType, conditionValue1,
                conditionValue2, rewardId, gainExp)
  Vask::RowKey Key() const { return {id}; }
};

/// A row of the achievement sheet. The achievements that players see are `MissionEntity` rows.
struct AchieveEntity {
  int id = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  int conditionType = 0;
  int conditionValue1 = 0;
  int conditionValue2 = 0;
  int rewardId = 0;

  TABLE_COLUMNS(id, nameLocalId, descLocalId, conditionType, conditionValue1, conditionValue2, rewardId)
  Vask::RowKey Key() const { return {id}; }
};

/// The reward for playing a general stage a number of times.
struct GeneralStageRewardEntity {
  int id = 0;
  int playCnt = 0;
  int rewardId = 0;

  TABLE_COLUMNS(id, playCnt, rewardId)
  Vask::RowKey Key() const { return {id}; }
};

/// One tier of the one-against-one ladder.
struct PvpTierEntity {
  int id = 0;
  int nameLocalId = 0;
  int tier = 0;
  int tierNeedPoint = 0;  ///< the points at which a player leaves it for the next
  int winMaxPoint = 0;
  int winMinPoint = 0;
  int loseMaxPoint = 0;
  int loseMinPoint = 0;
  int continueWinBonus = 0;
  int continueWinMaxBouns = 0;
  int winGetSilver = 0;
  int loseGetSilver = 0;
  int continueWinBonusSilver = 0;
  int continueWinMaxBonusSilver = 0;
  std::vector<int> TierReward1;
  std::vector<int> TierReward2;
  std::vector<int> TierReward3;

  TABLE_COLUMNS(id, nameLocalId, tier, tierNeedPoint, winMaxPoint, winMinPoint, loseMaxPoint, loseMinPoint,
                continueWinBonus, continueWinMaxBouns, winGetSilver, loseGetSilver, continueWinBonusSilver,
                continueWinMaxBonusSilver, TierReward1, TierReward2, TierReward3)
  Vask::RowKey Key() const { return {tier}; }
};

/// The rewards for reaching a number of rank points.
struct PvpTierRewardEntity {
  int id = 0;
  int tier = 0;
  int tierNeedPoint = 0;
  std::vector<int> TierReward1;

  TABLE_COLUMNS(id, tier, tierNeedPoint, TierReward1)
  Vask::RowKey Key() const { return {id}; }
};

/// One account level.
struct AccountEntity {
  int Level = 0;
  std::int64_t NeedExp = 0;  ///< the experience that completes it

  TABLE_COLUMNS(Level, NeedExp)
  Vask::RowKey Key() const { return {Level}; }
};

/// The reward of one day of attendance.
struct AttendanceEntity {
  int Id = 0;
  int RewardId = 0;

  TABLE_COLUMNS(Id, RewardId)
  Vask::RowKey Key() const { return {Id}; }
};

/// The reward for reaching a wave of the co-operative mode.
struct CoopModeRewardEntity {
  int Wave = 0;
  int GotchaTicket = 0;
  int Exp = 0;

  TABLE_COLUMNS(Wave, GotchaTicket, Exp)
  Vask::RowKey Key() const { return {Wave}; }
};

/// The two rewards of one season-pass level.
struct SeasonPassEntity {
  int id = 0;
  int RoyalRewardId = 0;
  int FreeRewardId = 0;

  TABLE_COLUMNS(id, RoyalRewardId, FreeRewardId)
  Vask::RowKey Key() const { return {id}; }
};

/// The two rewards of one level of the level-up pass.
struct LevelUpPassEntity {
  int Id = 0;
  int PassRewardId = 0;
  int FreeRewardId = 0;

  TABLE_COLUMNS(Id, PassRewardId, FreeRewardId)
  Vask::RowKey Key() const { return {Id}; }
};

/// One milestone of the gold event.
struct CashEventEntity {
  int Id = 0;
  int BuyGold = 0;
  int RewardId = 0;

  TABLE_COLUMNS(Id, BuyGold, RewardId)
  Vask::RowKey Key() const { return {Id}; }
};

/// An event that strengthens some generals or nations.
struct BuffEventEntity {
  int Id = 0;
  int NameLocalID = 0;
  int DescLocalID = 0;
  int EventType = 0;
  std::vector<int> GeneralIds;
  std::vector<int> NationIds;
  std::vector<int> BuffTypes;
  std::vector<int> BuffValues;  ///< paired with `BuffTypes` by position

  TABLE_COLUMNS(Id, NameLocalID, DescLocalID, EventType, GeneralIds, NationIds, BuffTypes, BuffValues)
  Vask::RowKey Key() const { return {Id}; }
};

/// The rewards of one ranking place in a nation mode. The seven columns stand for regions, not for days.
struct NationRewardEntity {
  int Ranking = 0;
  int Day1RewardID = 0;
  int Day2RewardID = 0;
  int Day3RewardID = 0;
  int Day4RewardID = 0;
  int Day5RewardID = 0;
  int Day6RewardID = 0;
  int Day7RewardID = 0;

  TABLE_COLUMNS(Ranking, Day1RewardID, Day2RewardID, Day3RewardID, Day4RewardID, Day5RewardID, Day6RewardID,
                Day7RewardID)
  Vask::RowKey Key() const { return {Ranking}; }
};
using NationOccupyRewardEntity = NationRewardEntity;
using NationSuppressRewardEntity = NationRewardEntity;
