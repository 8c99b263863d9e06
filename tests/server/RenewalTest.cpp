/*
 * Moves the server's clock with Wait and checks what a new day or a new season resets and what it
 * keeps. Each test first uses something up, so that a reset can be told from a value that was
 * never touched. Boundaries are approached to within one second and then crossed, which pins the
 * moment of the change as well as its effect.
 */
#include "server/ServerTest.h"
#include "server/rules/Matches.h"

namespace Testing {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using std::chrono::days;
using Renewal = ServerTest;

TEST_F(Renewal, LocalMidnightBringsStaminaOffersAndMissions) {
  // Everything that midnight should renew starts spent: stamina of three kinds and the paid
  // tickets at 0, the ad count at 20. The reset, purchase and claim that follow use up the rest.
  const GameClient client = Enter({.silver = 1000, .more = [](Player& player) {
                                     player.stamina = player.coopStamina = player.occupyStamina = 0;
                                     player.suppressPaidLeft = 0;
                                     player.staminaAds = 20;
                                   }});
  client.Call(&Api::resetDayShopProductApi, {{"payType", 1}});
  client.Call(&Api::purchaseShopApi,
              {{"shopID", Column(client.Call(&Api::shopProductListApi), "products", "productID")[0]}});
  const int mission = Column(client.Call(&Api::achievementListApi), "achievements", "achievementID")[0];
  client.Call(&Api::achievementRewardGainApi, {{"achievementID", mission}, {"achievementType", 0}});

  // The clock starts six hours before local midnight, so one second is left. Stamina must still be
  // 0, as it does not trickle back in the meantime.
  Wait(6h - 1s);
  JsonObject shop = client.Call(&Api::shopProductListApi);
  EXPECT_EQ(shop.Int("resetRemainingTime"), 1);
  EXPECT_EQ(shop.Int("stamina"), 0);
  EXPECT_EQ(client.Call(&Api::achievementListApi).Int("refreshAchievement"), 0);

  Wait(1s);
  shop = client.Call(&Api::shopProductListApi);
  EXPECT_THAT(Column(shop, "products", "purchaseCnt"), Each(0));
  const std::pair<const char*, int> renewed[] = {
      {"resetRemainingTime", 86400}, {"resetDayProductMoneyCnt", 0}, {"stamina", 10},          {"coopStamina", 5},
      {"conquestStamina", 5},        {"suppressionPayTicket", 5},    {"chargeStaminaAdCnt", 0}};
  for (const auto& [key, value] : renewed) EXPECT_EQ(shop.Int(key), value) << key;
  const JsonObject missions = client.Call(&Api::achievementListApi);
  EXPECT_EQ(missions.Int("refreshAchievement"), 1);
  for (const JsonObject& each : missions.Objects("achievements")) EXPECT_FALSE(each.Bool("achievementGain"));
}

// Logging in does not clear the flag, but fetching the mission list does, so the login after the
// fetch reports 0.
TEST_F(Renewal, NewMissionsAreAnnouncedUntilTheGameHasTakenThemIn) {
  GameClient client = Stranger();
  EXPECT_EQ(client.Join("Newcomer").Int("refreshAchievement"), 1);
  EXPECT_EQ(client.Login().Int("refreshAchievement"), 1);
  client.Call(&Api::achievementListApi);
  EXPECT_EQ(client.Login().Int("refreshAchievement"), 0);

  // Midnight falls between a login and the title's request, which ignores the flag; the lobby's must still get it.
  Wait(6h);
  client.Call(&Api::achievementListApi);
  // The first list after midnight went to the title, so the second still answers 1, and only the
  // third answers 0.
  EXPECT_EQ(client.Call(&Api::achievementListApi).Int("refreshAchievement"), 1);
  EXPECT_EQ(client.Call(&Api::achievementListApi).Int("refreshAchievement"), 0);
}

TEST_F(Renewal, AttendancePaysOnceADayStartsOverAndIgnoresAClockSetBack) {
  GameClient client = Enter({.more = [](Player& player) { player.attendance = 24; }});
  // Each pair is the days to wait and the count expected at the login after it. From 24, the next
  // day gives 25 and a second login that day adds nothing. Going back a day and forward again
  // returns to a day already paid, so it stays 25. Three days later it starts over at 1, with one
  // payment however many days were missed.
  for (const auto& [wait, count] : {std::pair{0, 24}, {1, 25}, {0, 25}, {-1, 25}, {1, 25}, {3, 1}}) {
    Wait(days(wait));
    EXPECT_EQ(client.Login().Int("attendanceCnt"), count);
  }
  // Only the steps to 25 and back to 1 paid, and the newest mail comes first.
  EXPECT_THAT(MailedRewards(client),
              ElementsAre(Tables().GetAttendance(1)->RewardId, Tables().GetAttendance(25)->RewardId));
}

TEST_F(Renewal, ASeasonsEndResetsPassMilestonesAndPointsButKeepsItsRanking) {
  GameClient client = Enter({.rankPoints = 1204, .more = [](Player& player) {
                               player.goldSpent = 100;
                               GainSeasonStars(player, 13);
                               // The won duel adds 30 to 1204, and the resulting 1234 is what the
                               // ranking of season 1 and the player's best must still show after
                               // the season has ended.
                               RecordDuel(player, {.nickName = "Computer"}, true, 30);
                             }});
  const Fields passLevel{{"seasonPassRewardID", 1}, {"rewardType", 1}};
  EXPECT_EQ(client.Call(&Api::seasonPassRewardGainApi, passLevel).Int("seasonLevel"), 2);
  client.Call(&Api::cashEventRewardGainApi, {{"cashEventRewardID", 1}});

  // The login tells how many seconds the season has left, so the test stops one second short of
  // its end, wherever the clock started.
  Wait(std::chrono::seconds(client.Login().Int("seasonPassTime") - 1));
  EXPECT_EQ(client.Call(&Api::shopProductListApi).Int("seasonID"), 1);
  Wait(1s);
  const JsonObject login = client.Login();
  // The points drop from 1234 to 987 rather than to 0, while the best stays. The ranking is 0
  // because nobody has a place in the new season yet, and the pass runs for a full 28 days again.
  const std::pair<const char*, int> expected[] = {
      {"seasonID", 2},       {"seasonLevel", 0},        {"seasonStar", 0}, {"payCashGold", 0},
      {"pvpRankPoint", 987}, {"maxPvPRankPoint", 1234}, {"pvpRanking", 0}, {"seasonPassTime", 28 * 86400}};
  for (const auto& [key, value] : expected) EXPECT_EQ(login.Int(key), value) << key;
  EXPECT_THAT(Column(client.Call(&Api::pvpRankListApi, {{"seasonID", 1}}), "ranks", "score"), ElementsAre(1234));
  EXPECT_THAT(client.Call(&Api::pvpRankListApi, {{"seasonID", 2}}).Objects("ranks"), IsEmpty());

  // Earning the stars and spending the gold anew makes the same two rewards claimable again, so
  // the claims of season 1 must have been forgotten along with the progress.
  Edit("Tester", [](Player& player) {
    player.goldSpent = 100;
    GainSeasonStars(player, 10);
  });
  client.Call(&Api::seasonPassRewardGainApi, passLevel);
  client.Call(&Api::cashEventRewardGainApi, {{"cashEventRewardID", 1}});
}

}  // namespace
}  // namespace Testing
