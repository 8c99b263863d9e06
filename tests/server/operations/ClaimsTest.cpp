/*
 * Checks that each kind of reward is paid once, and only when it is due: missions and
 * achievements, the two passes, the milestones for gold spent, and the tier steps. The tests share
 * one pattern: try claims that must fail, make the valid one, repeat it to see it refused, then
 * compare the marks in the list and the mail. Rewards arrive as mail, and `MailedRewards` lists
 * the newest first, so the expected order is the reverse of the claims.
 */
#include "server/ServerTest.h"

namespace Testing {
namespace {

using namespace testing;

class Claims : public ServerTest {
 protected:
  /// The `key` of those elements of a list whose `flag` is set.
  static std::vector<int> Marked(const JsonObject& reply, const char* list, const char* key, const char* flag) {
    std::vector<int> ids;
    // An id comes back once for each marked element, so a level claimed on both tracks appears
    // twice.
    for (const JsonObject& step : reply.Objects(list)) {
      if (step.Bool(flag)) ids.push_back(step.Int(key));
    }
    return ids;
  }
};

TEST_F(Claims, OnlyTodaysMissionsAndTheNextStepOfAnAchievementPay) {
  const GameClient client = Enter();
  // Type 0 claims a mission of the day and type 1 a step of an achievement.
  const auto quest = [](int id, int type) { return Fields{{"achievementID", id}, {"achievementType", type}}; };
  const std::vector<int> today = Column(client.Call(&Api::achievementListApi), "achievements", "achievementID");
  ASSERT_THAT(today, SizeIs(3));
  const auto& missions = Tables().g_missionExcel;
  // This takes the first row of the table that was not dealt out today. It must not be the first
  // step of an achievement, as claiming it with type 1 has to fail below.
  const int notToday =
      std::ranges::find_if(missions, [&](const auto& row) { return !std::ranges::count(today, row.id); })->id;
  const MissionEntity& first = *std::ranges::find(missions, Vask::MissionCategory::Achieve, &MissionEntity::category);

  // The forged claims are a mission of another day under both types, a mission of today and an
  // achievement each under the wrong type, a step whose forerunner is unclaimed, and an id that
  // does not exist.
  for (const Fields& forged : {quest(notToday, 0), quest(notToday, 1), quest(today[0], 1), quest(first.id, 0),
                               quest(first.nextMissionId, 1), quest(999'999, 1)}) {
    EXPECT_EQ(Refused(client, &Api::achievementRewardGainApi, forged), 2) << forged[0].value;
  }
  // The order counts: the next step opens only once the first has been claimed, which is why it
  // was refused above and is paid here.
  for (const Fields& claim : {quest(today[1], 0), quest(first.id, 1), quest(first.nextMissionId, 1)}) {
    client.Call(&Api::achievementRewardGainApi, claim);
    EXPECT_EQ(Refused(client, &Api::achievementRewardGainApi, claim), 2);
  }
  EXPECT_THAT(Marked(client.Call(&Api::achievementListApi), "achievements", "achievementID", "achievementGain"),
              ElementsAre(today[1], first.id, first.nextMissionId));
  EXPECT_THAT(MailedRewards(client), ElementsAre(Tables().GetMission(first.nextMissionId)->rewardId, first.rewardId,
                                                 Tables().GetMission(today[1])->rewardId));
}

TEST_F(Claims, EachTrackOfAReachedPassLevelPaysOnce) {
  // The two passes go by different levels, the season's 3 and the player's 2, so a mix-up of the
  // two would show.
  const GameClient client = Enter({.level = 2, .more = [](Player& player) { player.seasonLevel = 3; }});
  for (const auto& [path, key, reached] : {std::tuple{&Api::seasonPassRewardGainApi, "seasonPassRewardID", 3},
                                           {&Api::levelUpRewardGainApi, "levelUpPassRewardID", 2}}) {
    for (const int track : {0, 1}) {
      // The level after the one reached is refused on both tracks, before and after the first
      // track has paid.
      EXPECT_EQ(Refused(client, path, {{key, reached + 1}, {"rewardType", track}}), 1);
      client.Call(path, {{key, reached}, {"rewardType", track}});
      EXPECT_EQ(Refused(client, path, {{key, reached}, {"rewardType", track}}), 1);
    }
  }
  const SeasonPassEntity& season = *Tables().GetSeasonPass(3);
  const LevelUpPassEntity& level = *Tables().GetLevelUpPass(2);
  // Track 1 was claimed after track 0, so for each pass its reward comes before the free one.
  EXPECT_THAT(MailedRewards(client),
              ElementsAre(level.PassRewardId, level.FreeRewardId, season.RoyalRewardId, season.FreeRewardId));
  EXPECT_THAT(Marked(client.Call(&Api::seasonPassListApi), "seasonPass", "seasonPassRewardID", "seasonPassGain"),
              ElementsAre(3, 3));
  EXPECT_THAT(
      Marked(client.Call(&Api::levelUpPassListApi), "levelUpPass", "levelUpPassRewardID", "levelUpPassRewardGain"),
      ElementsAre(2, 2));
}

TEST_F(Claims, GoldSpentOpensTheMilestonesInOrder) {
  const GameClient client = Enter({.gold = 1000});
  const auto milestone = [](int id) { return Fields{{"cashEventRewardID", id}}; };
  EXPECT_EQ(Refused(client, &Api::cashEventRewardGainApi, milestone(1)), 1);
  const Vask::ShopInfo& pack = *Tables().GetShopCategory(Vask::ShopCategory::Silver, 1);
  // The pack has to cost just what the second milestone asks for, so that a single purchase opens
  // the first two.
  ASSERT_EQ(pack.price, Tables().GetCashEvent(2)->BuyGold);
  EXPECT_EQ(client.Call(&Api::purchaseShopApi, {{"shopID", pack.id}}).Int("moneySilver"),
            pack.productList[0].productValue);

  // Enough gold is spent by now, but the second milestone has to wait until the first is claimed.
  EXPECT_EQ(Refused(client, &Api::cashEventRewardGainApi, milestone(2)), 1);
  for (const int id : {1, 2}) client.Call(&Api::cashEventRewardGainApi, milestone(id));
  // The second is refused because it has been paid, the third although its forerunner is claimed,
  // as the gold spent reaches only the second.
  for (const int id : {2, 3}) EXPECT_EQ(Refused(client, &Api::cashEventRewardGainApi, milestone(id)), 1);
  EXPECT_THAT(Marked(client.Call(&Api::cashEventListApi), "cashEvent", "cashEventRewardID", "cashEventRewardGain"),
              ElementsAre(1, 2));
  EXPECT_THAT(MailedRewards(client),
              ElementsAre(Tables().GetCashEvent(2)->RewardId, Tables().GetCashEvent(1)->RewardId));
}

TEST_F(Claims, TierStepsGoInOrderByTheBestPoints) {
  const auto points = [](int step) { return Tables().GetPvpTierReward(step)->tierNeedPoint; };
  // The points are set to the second step and then put back to 0, so the claims below can pay only
  // if the best points count and not the present ones.
  GameClient client = Enter({.rankPoints = points(2), .more = [](Player& player) { player.rankPoints = 0; }});
  // Result 3 is for a step claimed ahead of its turn. Points that belong to no step, such as one
  // more than the first step needs, give 1.
  EXPECT_EQ(Refused(client, &Api::tierRewardGainApi, {{"rewardPoint", points(2)}}), 3);
  EXPECT_EQ(Refused(client, &Api::tierRewardGainApi, {{"rewardPoint", points(1) + 1}}), 1);
  client.Call(&Api::tierRewardGainApi, {{"rewardPoint", points(1)}});
  EXPECT_THAT(MailedRewards(client), UnorderedElementsAreArray(Tables().GetPvpTierReward(1)->TierReward1));
  client.Call(&Api::tierRewardGainApi, {{"rewardPoint", points(2)}});
  // The first two steps have been paid and the third was never reached: all give the same result.
  for (const int step : {1, 2, 3})
    EXPECT_EQ(Refused(client, &Api::tierRewardGainApi, {{"rewardPoint", points(step)}}), 1);
  // The login reports the points of the last step claimed, not the player's present points, which
  // are 0.
  EXPECT_EQ(client.Login().Int("rewardPoint"), points(2));
}

}  // namespace
}  // namespace Testing
