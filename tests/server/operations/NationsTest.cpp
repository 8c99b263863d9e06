/*
 * Plays the two nation modes through client calls and checks entry limits, result checking,
 * rankings and weekly pay. One description per mode holds its two calls and its field names, so
 * the same steps can run against both. A battle has to be started before its result is sent, and
 * the kills reported there add up per front and nation until the season expires and the mail goes
 * out.
 */
#include "server/ServerTest.h"

namespace Testing {
namespace {

using namespace testing;

struct Mode {
  GameClient::Path start;
  GameClient::Path finish;
  const char* field;
  const char* stamina;
  // Front numbers run from 0 to fronts - 1, so fronts itself is the first value the server calls
  // malformed.
  int fronts;

  GameClient::Fields Form(int front, int waves = 0, int kills = 0) const {
    return {{field, front}, {"wave", waves}, {"contributiveness", kills}};
  }
  // The start has to come first, because a result is accepted only for a battle in progress on the
  // same front.
  JsonObject Play(const GameClient& client, int front, int waves, int kills) const {
    client.Call(start, Form(front));
    return client.Call(finish, Form(front, waves, kills));
  }
};

constexpr Mode kOccupy{&Api::nationConquestStartApi, &Api::nationConquestResultApi, "regionID", "conquestStamina", 14};
constexpr Mode kSuppress{&Api::nationSuppressionStartApi, &Api::nationSuppressionResultApi, "suppressionType",
                         "suppressionStamina", 5};

using Nations = ServerTest;

TEST_F(Nations, ADayHasFiveFreeEntriesAndFivePaidOnesInEachMode) {
  // An extra entry costs 50 gold, so 49 is one short and the sixth entry fails with 2.
  const GameClient client = Enter({.gold = 49});
  for (const Mode& mode : {kOccupy, kSuppress}) {
    EXPECT_EQ(Refused(client, mode.start, mode.Form(mode.fronts)), kMalformed);
    for (int left = 4; left >= 0; --left) EXPECT_EQ(client.Call(mode.start, mode.Form(0)).Int(mode.stamina), left);
    EXPECT_EQ(Refused(client, mode.start, mode.Form(0)), 2);
    // The purse becomes 299, and five entries leave 249, 199, 149, 99 and 49. That is the opening
    // balance again, so the second mode starts under the same conditions.
    Edit("Tester", [](Player& player) { player.Earn(Currency::Gold, 250); });
    for (int left = 4; left >= 0; --left)
      EXPECT_EQ(client.Call(mode.start, mode.Form(0)).Int("cashGold"), 49 + 50 * left);
    // With 49 gold the player could not pay either, yet the answer is 6 and not 2: the daily limit
    // is tested before the price.
    EXPECT_EQ(Refused(client, mode.start, mode.Form(0)), 6);
  }
}

TEST_F(Nations, AResultPaysOnceForTheBattleThatWasStarted) {
  const GameClient client = Enter();
  client.Call(kOccupy.start, kOccupy.Form(2));
  EXPECT_NE(Refused(client, kSuppress.finish, kSuppress.Form(2, 8, 90)), 0);
  // Each forgery changes one value of the honest result: the region, the waves or the kills. The
  // refusals must leave the battle open, or the honest call after the loop would fail too.
  for (const Fields& forged : {kOccupy.Form(3, 8, 90), kOccupy.Form(2, 9999, 90), kOccupy.Form(2, 8, 999'999)}) {
    EXPECT_NE(Refused(client, kOccupy.finish, forged), 0);
  }
  const JsonObject reply = client.Call(kOccupy.finish, kOccupy.Form(2, 8, 90));
  EXPECT_EQ(reply.Int("gainNation"), 1);
  // The gain must equal both the expected amount and the new balance, which also shows that the
  // player began with none.
  EXPECT_THAT(reply.Int("gainRoyalLetter"), AllOf(8, reply.Int("shuRoyalLetter")));
  EXPECT_THAT(reply.Int("addMoneySilver"), AllOf(400, reply.Int("moneySilver")));
  EXPECT_NE(Refused(client, kOccupy.finish, kOccupy.Form(2, 8, 90)), 0);
  EXPECT_EQ(kSuppress.Play(client, 4, 6, 70).Int("suppressionCertificate"), 6);
}

TEST_F(Nations, KillsRankPlayersAndNationsUntilTheWeeksEndPaysThem) {
  const GameClient liu = Enter({.nickName = "Liu", .nation = 1});
  const GameClient sun = Enter({.nickName = "Sun", .nation = 2});
  kOccupy.Play(liu, 13, 5, 60);
  kOccupy.Play(sun, 13, 5, 50);
  kOccupy.Play(sun, 13, 5, 20);
  // Liu now has 60 + 30 = 90 kills overall against 50 + 20 = 70 for Sun, but trails 60 to 70 in
  // region 13.
  kOccupy.Play(liu, 0, 5, 30);
  kSuppress.Play(sun, 4, 5, 45);

  const JsonObject state = liu.Call(&Api::nationConquestRegionListApi);
  EXPECT_EQ(state.Int("allRanking"), 1);
  EXPECT_EQ(Column(state, "myRegions", "ranking").at(13), 2);
  const std::vector<int> kills = Column(state, "regions", "contributiveness");
  // The list holds five nations per region, so its last five entries are region 13, with nations 1
  // and 2 at indexes 1 and 2.
  EXPECT_THAT(std::vector(kills.end() - 5, kills.end()), ElementsAre(0, 60, 70, 0, 0));
  EXPECT_THAT(Column(liu.Call(&Api::conquestAllRankListApi), "ranks", "contributiveness"), ElementsAre(90, 70));
  EXPECT_THAT(Column(liu.Call(&Api::conquestRegionRankListApi, {{"regionID", 13}}), "ranks", "nation"),
              ElementsAre(2, 1));
  EXPECT_THAT(Column(liu.Call(&Api::suppressionRankListApi, {{"suppressionType", 4}}), "ranks", "nation"),
              ElementsAre(2));

  // Stops one second short of the season's end to show that nothing is mailed early.
  Wait(std::chrono::seconds(state.Int("expirySeason") - 1));
  EXPECT_THAT(MailedRewards(liu), IsEmpty());
  Wait(std::chrono::seconds(1));
  const NationRewardEntity& first = *Tables().GetNationOccupyReward(1);
  // The table row is the rank and the column follows the front. Liu is first in region 0 (Day1)
  // and second in region 13 (Day7).
  EXPECT_THAT(MailedRewards(liu),
              UnorderedElementsAre(first.Day1RewardID, Tables().GetNationOccupyReward(2)->Day7RewardID));
  EXPECT_THAT(MailedRewards(sun),
              UnorderedElementsAre(first.Day7RewardID, Tables().GetNationSuppressReward(1)->Day5RewardID));
  // Paying also clears the totals: 5 suppression types times 5 nations give 25 zeros.
  EXPECT_THAT(Column(sun.Call(&Api::nationSuppressionListApi), "suppressions", "contributiveness"),
              AllOf(SizeIs(25), Each(0)));
}

}  // namespace
}  // namespace Testing
