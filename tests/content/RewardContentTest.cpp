/*
 * Checks that what the game hands out or sells can be given and shown: rewards, card boxes, shop
 * offers, missions, the ladder, passes and attendance. Most tests first make sure that a table has
 * its full range of keys, then walk the rows and look up the texts, pictures and rewards they
 * name. Where steps must rise, a running value carries the last step over to the next, so these
 * checks depend on the order of the rows. The fixture adds one rule for rewards that are drawn in
 * a pass cell.
 */
#include <array>
#include <set>

#include "content/ShippedContent.h"

namespace Vask {
namespace {

// Tiers are numbered from 0, so they run from 0 to 19.
constexpr int kTiers = 20;

class RewardContent : public Testing::ShippedContent {
 protected:
  /// The cells of the passes and milestones have no picture for tickets and tokens, and show one card or box.
  void ExpectFitsPassCell(int rewardId, bool drawsEssence = false) const {
    const RewardEntity* reward = tables_.GetReward(rewardId);
    // A failed ASSERT leaves just this helper, before the pointer is used; the calling test goes
    // on with its next reward.
    ASSERT_TRUE(reward) << "no reward " << rewardId;
    const RewardType type = reward->rewardType;
    const bool single = (type == RewardType::Card || type == RewardType::GotchaCardBox) && reward->rewardValueEx == 1;
    // The comparison with normalRandomCard relies on the order of the enum: that type and whatever
    // is declared after it passes. A type added behind it is accepted without a change here.
    EXPECT_TRUE(type == RewardType::Gold || type == RewardType::Silver || single ||
                type >= RewardType::normalRandomCard || (drawsEssence && type == RewardType::PopularToken))
        << "reward " << rewardId;
  }
};

TEST_F(RewardContent, RewardsGiveThingsThatExist) {
  for (const RewardEntity& reward : tables_.g_rewardExcel) {
    const auto row = AtRow("reward", reward.id);
    ExpectTexts({reward.nameLocalId, reward.descLocalId});
    EXPECT_GT(reward.rewardValue, 0);
    // Read "is not a card, or the card exists": the value is looked up as a general only when the
    // type says it is one. The next line does the same for boxes.
    EXPECT_TRUE(reward.rewardType != RewardType::Card || tables_.GetGeneral(reward.rewardValue));
    EXPECT_TRUE(reward.rewardType != RewardType::GotchaCardBox || tables_.GetCardTicketBoxInfoById(reward.rewardValue));
  }
}

TEST_F(RewardContent, BoxesHoldWhatTheirDropRatesShow) {
  ExpectKeys("the box table", tables_.g_cardTicketBox_, 1, 5);
  ExpectKeys("the box table", tables_.g_cardTicketBox_, 5001, 5004);
  for (int tier = 0; tier < kTiers; ++tier) {
    const CardTicketBoxEntity* box = tables_.GetCardTicketBoxInfo(tier);
    // The id follows from the tier: tier 0 must find box 1000 and tier 19 box 1019.
    EXPECT_TRUE(box && box->id == 1000 + tier) << "the ticket box of tier " << tier;
  }
  for (const CardTicketBoxEntity& box : tables_.g_cardTicketBox_) {
    const auto row = AtRow("box", box.id);
    ExpectPicture(box.ResourceIcon);
    const GachaDropBoxInfo* rates = tables_.GetGachaDropBoxInfo(box.id);
    // The size is checked before lines[0] to lines[3] are read below. A failure here ends the
    // test, so later boxes are not looked at.
    ASSERT_TRUE(rates && rates->gachaRateList.size() == CardGrade::MAX);
    const auto& lines = rates->gachaRateList;
    // Six numbers are compared at once, in the same order on both sides: the card counts from
    // normal to legend, the legend rate and the silver. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::array{lines[0].cnt, lines[1].cnt, lines[2].cnt, lines[3].cnt, lines[3].dropRate, rates->silver}),
              (std::array{box.normalGradeCardCnt, box.rareGradeCardCnt, box.heroGradeCardCnt, box.legendGradeCardCnt,
                          box.legnedGradeDropRate, box.silver}));
  }
}

TEST_F(RewardContent, TheShopFillsEverySlot) {
  for (const auto& [category, slots] :
       {std::pair{ShopCategory::Day, 6}, std::pair{ShopCategory::Gotcha, 5}, std::pair{ShopCategory::Silver, 3}}) {
    const auto section = AtRow("shop category", static_cast<int>(category));
    for (int slot = 0; slot < slots; ++slot) EXPECT_TRUE(tables_.GetShopCategory(category, slot)) << "slot " << slot;
  }
  for (const ShopInfo& offer : tables_.g_ShopTable) {
    const auto row = AtRow("shop row", offer.id);
    ExpectTexts({offer.nameLocalId});
    if (!offer.imgName.empty()) ExpectPicture(offer.imgName);
    if (!offer.imgFaceName.empty()) ExpectPicture(offer.imgFaceName);
    // A free price type and a price of 0 must both go with a Day offer whose condition is 0, and
    // with no other offer. A free offer elsewhere fails, and so does a daily gift that costs
    // something.
    const bool dailyGift = offer.category == ShopCategory::Day && offer.condition == 0;
    EXPECT_EQ(offer.priceType == ShopPriceType::Free, dailyGift);
    EXPECT_EQ(offer.price == 0, dailyGift);
    EXPECT_FALSE(offer.productList.empty());
    for (const auto& [type, value, count] : offer.productList) {
      EXPECT_TRUE(type != ShopProductType::GeneralCard || tables_.GetGeneral(value));
      EXPECT_TRUE(type != ShopProductType::GotchaBox || tables_.GetCardTicketBoxInfoById(value));
    }
  }
  for (const PackageProductEntity& package : tables_.g_packageProductExcel_) {
    const auto row = AtRow("package", package.id);
    ExpectTexts({package.nameLocalId, package.descLocalId, package.cntDescLocalId});
  }
}

TEST_F(RewardContent, MissionsFitTheirPageAndChainsRiseInTableOrder) {
  // Sets count each condition type once, however many missions share it. Missions of any category
  // but Achieve go into the daily set.
  std::set<MissionType> dailyTypes;
  std::set<MissionType> achievementTypes;
  for (const MissionEntity& mission : tables_.g_missionExcel) {
    const auto row = AtRow("mission", mission.id);
    ExpectTexts({mission.nameLocalId, mission.descLocalId});
    ExpectReward(mission.rewardId);
    EXPECT_EQ(tables_.GetMission(mission.id), &mission) << "its id is taken";
    EXPECT_TRUE(mission.slotType >= 0 && mission.slotType <= 3 && mission.conditionValue1 >= 1);
    (mission.category == MissionCategory::Achieve ? achievementTypes : dailyTypes).insert(mission.conditionType);
    // 0 ends a chain, so the last mission has no successor to compare with.
    if (mission.nextMissionId == 0) continue;
    const MissionEntity* next = tables_.GetMission(mission.nextMissionId);
    // A chain keeps its condition type while its goal rises, for example 10, then 20, then 50.
    // Comparing addresses asks that the next mission lie further down the table, which relies on
    // the rows being stored in one block in table order. It also rules out a chain that leads back
    // to itself.
    EXPECT_TRUE(next && next > &mission && next->conditionType == mission.conditionType &&
                next->conditionValue1 > mission.conditionValue1);
  }
  EXPECT_GE(std::ssize(dailyTypes), GameTables::MAX_DAY_QUEST);
  EXPECT_LE(std::ssize(achievementTypes), GameTables::MAX_MISSION_TYPE);
  for (const AchieveEntity& achievement : tables_.g_achieveExcel) {
    const auto row = AtRow("achievement", achievement.id);
    ExpectTexts({achievement.nameLocalId, achievement.descLocalId});
    ExpectReward(achievement.rewardId);
  }
}

TEST_F(RewardContent, TheLadderClimbsThroughEveryTier) {
  ExpectKeys("the tier table", tables_.g_pvpTierExcel_, 0, kTiers - 1);
  for (const PvpTierEntity& tier : tables_.g_pvpTierExcel_) {
    const auto row = AtRow("tier", tier.tier);
    ExpectTexts({tier.nameLocalId});
    for (const auto& rewards : {tier.TierReward1, tier.TierReward2, tier.TierReward3}) ExpectRewards(rewards);
  }
  // Four steps for each of the 20 tiers make 80 rows, with ids 1 to 80.
  ExpectKeys("the ladder", tables_.g_pvpTierRwardExcel_, 1, 4 * kTiers);
  int lastPoints = 0;
  for (const PvpTierRewardEntity& step : tables_.g_pvpTierRwardExcel_) {
    const auto row = AtRow("ladder step", step.id);
    ExpectRewards(step.TierReward1);
    EXPECT_GT(step.tierNeedPoint, lastPoints);
    // Asking with exactly the points a step needs tests the boundary: reaching the threshold must
    // already count as that step's tier.
    EXPECT_EQ(tables_.GetTierOfPoints(step.tierNeedPoint), step.tier);
    lastPoints = step.tierNeedPoint;
  }
}

TEST_F(RewardContent, PassesAndMilestonesAreCompleteAndCanBeDrawn) {
  ExpectKeys("the season pass", tables_.g_seasonPassExcel_, 1, GameTables::MAX_SEASON_PASS_LEVEL);
  for (const SeasonPassEntity& level : tables_.g_seasonPassExcel_) {
    const auto row = AtRow("season pass level", level.id);
    for (const int reward : {level.RoyalRewardId, level.FreeRewardId}) ExpectFitsPassCell(reward);
  }
  ExpectKeys("the level-up pass", tables_.g_levelUpPassExcel_, 1, GameTables::MAX_LEVEL_PASS_LEVEL);
  for (const LevelUpPassEntity& level : tables_.g_levelUpPassExcel_) {
    const auto row = AtRow("level-up pass level", level.Id);
    // This pass, unlike the season pass, may also give PopularToken, hence the true.
    for (const int reward : {level.PassRewardId, level.FreeRewardId}) ExpectFitsPassCell(reward, true);
  }
  ExpectKeys("the milestones", tables_.g_cashEventExcel_, 1, GameTables::MAX_CASH_EVENT_LEVEL);
  int lastGold = 0;
  for (const CashEventEntity& milestone : tables_.g_cashEventExcel_) {
    const auto row = AtRow("milestone", milestone.Id);
    ExpectFitsPassCell(milestone.RewardId);
    EXPECT_GT(milestone.BuyGold, lastGold);
    lastGold = milestone.BuyGold;
  }
  // Since the amounts rise strictly, the last one is also the largest, and it must equal the
  // constant.
  EXPECT_EQ(lastGold, GameTables::MAX_CASH_EVENT_GOLD);
}

TEST_F(RewardContent, TheOtherLaddersAreComplete) {
  ExpectKeys("the class table", tables_.g_cardGrowthTable, 1, GameTables::MAX_CLASS_LEVEL);
  ExpectKeys("the awakenings", tables_.g_generalAwakenExcel_, 1, GameTables::MAX_AWAKEN_LEVEL);
  ExpectKeys("the account levels", tables_.g_accountExpExcel_, 1, GameTables::MAX_ACCOUNT_LEVEL);
  ExpectKeys("the attendance", tables_.g_attendanceExcel_, 1, GameTables::MAX_ATTENDANCE);
  for (const AttendanceEntity& day : tables_.g_attendanceExcel_) {
    const auto row = AtRow("attendance day", day.Id);
    ExpectReward(day.RewardId);
  }
  for (const GeneralStageRewardEntity& prize : tables_.g_generalStageRewardExcel) {
    const auto row = AtRow("general stage reward", prize.id);
    ExpectReward(prize.rewardId);
  }
  for (const auto* ranking : {&tables_.g_nationOccupyRewardExcel_, &tables_.g_nationSuppressRewardExcel_}) {
    // An empty table would pass the loop below without a single check.
    EXPECT_FALSE(ranking->empty());
    for (const NationRewardEntity& place : *ranking) {
      const auto row = AtRow("nation ranking", place.Ranking);
      ExpectRewards(std::array{place.Day1RewardID, place.Day2RewardID, place.Day3RewardID, place.Day4RewardID,
                               place.Day5RewardID, place.Day6RewardID, place.Day7RewardID});
    }
  }
}

}  // namespace
}  // namespace Vask
