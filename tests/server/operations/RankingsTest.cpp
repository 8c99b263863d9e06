/*
 * Feeds duel and co-op results straight into player records and reads them back through the
 * ranking, log and profile calls. Three players enter before each test, and the helpers then
 * record a result for one player at a time. The order of the recordings matters, because an
 * opponent's data is copied as it stands at that moment.
 */
#include "server/ServerTest.h"
#include "server/rules/Matches.h"

namespace Testing {
namespace {

using namespace testing;
using Server::Contender;

class Rankings : public ServerTest {
 protected:
  Contender Side(const std::string& name) {
    Contender side{.nickName = name};
    // Computer has no account to read, so that side keeps only its name.
    if (name != "Computer") Edit(name, [&](Player& player) { side = ContenderOf(player); });
    return side;
  }
  void Duel(const std::string& name, const std::string& opponent, int points) {
    // The opponent is looked up in the capture, before the outer Edit is called, so the two edits
    // do not nest. Points above zero count as a win.
    Edit(name, [&, other = Side(opponent)](Player& player) { RecordDuel(player, other, points > 0, points); });
  }
  void Coop(const std::string& name, const std::string& partner, int wave) {
    Edit(name, [&, other = Side(partner)](Player& player) { RecordCoop(player, other, wave); });
  }
  static std::vector<std::string> Names(const JsonObject& reply, const char* list, const char* key) {
    return reply.List(list, [key](const JsonObject& element) { return element.String(key); });
  }

  GameClient liu_ = Enter({.nickName = "Liu", .nation = 1});
  GameClient cao_ = Enter({.nickName = "Cao", .rankPoints = 100});
  GameClient sun_ = Enter({.nickName = "Sun", .nation = 2, .rankPoints = 500});
};

TEST_F(Rankings, DuelsFillTheRankingTheRecordsAndTheProfile) {
  Duel("Liu", "Computer", -10);
  Duel("Liu", "Cao", 30);
  Duel("Cao", "Liu", -20);

  const JsonObject ranking = sun_.Call(&Api::pvpRankListApi, {{"serverId", 1}, {"seasonID", 1}});
  // Sun holds 500 points but has no recorded duel and so is not ranked. Cao falls from 100 to 80,
  // and Liu ends at 30.
  EXPECT_THAT(Names(ranking, "ranks", "nickName"), ElementsAre("Cao", "Liu"));
  EXPECT_THAT(Column(ranking, "ranks", "score"), ElementsAre(80, 30));
  EXPECT_THAT(Names(ranking, "ranks", "teamDeck"), ElementsAre(StartsWith("249,"), StartsWith("51,")));

  const JsonObject records = liu_.Call(&Api::pvpLogListApi);
  EXPECT_THAT(Names(records, "pvp", "nickName"), ElementsAre("Computer", "Cao"));
  // Oldest comes first, and 0 stands for a win, 1 for a loss.
  EXPECT_THAT(Column(records, "pvp", "result"), ElementsAre(1, 0));
  // Cao shows 100, the points held when Liu's duel was recorded, not the 80 left after Cao's own
  // loss.
  EXPECT_THAT(Column(records, "pvp", "matchPvpRankPoint"), ElementsAre(0, 100));

  const JsonObject profile = sun_.Call(&Api::userProfileApi, {{"userID", liu_.userId_}});
  const std::pair<const char*, int> expected[] = {{"pvpRanking", 2},     {"pvpWinCnt", 1},        {"pvpLoseCnt", 1},
                                                  {"continueWinCnt", 1}, {"maxPVPRankPoint", 30}, {"generalKind", 5}};
  for (const auto& [key, value] : expected) EXPECT_EQ(profile.Int(key), value) << key;
  EXPECT_EQ(Refused(sun_, &Api::userProfileApi, {{"userID", "0"}}), 3);
}

TEST_F(Rankings, APairOfAccountsIsRankedOnceByItsBestWave) {
  // Both partners report the same run of 12, and the later 9 is worse, so the pair yields one row
  // of 12. The run of 40 with Computer is left out of the ranking.
  Coop("Liu", "Cao", 12);
  Coop("Cao", "Liu", 12);
  Coop("Cao", "Liu", 9);
  Coop("Sun", "Cao", 15);
  Coop("Liu", "Computer", 40);

  const JsonObject ranking = sun_.Call(&Api::coopRankListApi, {{"serverId", 1}, {"seasonID", 1}});
  EXPECT_THAT(Column(ranking, "ranks", "wave"), ElementsAre(15, 12));
  // The second name is the partner who entered later, whoever reported the run, so tier1 belongs
  // to Cao and then to Liu.
  EXPECT_THAT(Names(ranking, "ranks", "nickName2"), ElementsAre("Sun", "Cao"));
  EXPECT_THAT(Column(ranking, "ranks", "tier1"), ElementsAre(1, 0));
  // The log holds what was recorded for Liu, not the runs Cao reported with the same partner.
  EXPECT_THAT(Names(liu_.Call(&Api::coopLogListApi), "coop", "nickName2"), ElementsAre("Cao", "Computer"));

  const JsonObject profile = liu_.Call(&Api::userProfileApi, {{"userID", liu_.userId_}});
  // The personal best does count the run with Computer, unlike the ranking.
  EXPECT_EQ(profile.Int("maxCoOpWave"), 40);
  EXPECT_EQ(profile.Int("coopRanking"), 2);
}

}  // namespace
}  // namespace Testing
