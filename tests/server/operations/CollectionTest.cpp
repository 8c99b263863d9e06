/*
 * Checks through the game's API how a player's generals are put in teams, upgraded and awakened.
 * Enter seeds an account, requests that must be refused come first, and the one that must succeed
 * is then checked by its reply or by a later request. The upgrade and the awakening start one unit
 * short of their cost, so a refusal that took anything would make the later success fail.
 */
#include "server/ServerTest.h"

namespace Testing {
namespace {

using namespace testing;
using Collection = ServerTest;

constexpr int kRareOfWu = 18;
constexpr int kUnowned = 155;

// The index counts from zero: a team sent with index 2 is read back as settingDeck3. The other
// four generals are fixed, so only the index and the leader decide the answer.
GameClient::Fields Team(int index, int leader) {
  return {{"teamIndex", index}, {"generalId1", leader}, {"generalId2", 30},
          {"generalId3", 168},  {"generalId4", 115},    {"generalId5", 156}};
}

TEST_F(Collection, ATeamIsFiveDifferentOwnedGenerals) {
  GameClient client = Enter({.cards = {{kRareOfWu, 3}}});
  // In order: a leader not owned, one that is already second in the team, an id of no general, and
  // an index out of range.
  for (const Fields& team : {Team(2, kUnowned), Team(2, 30), Team(2, -1), Team(5, kRareOfWu)}) {
    EXPECT_NE(Refused(client, &Api::TeamSettingApi, team), 0);
  }
  client.Call(&Api::TeamSettingApi, Team(2, kRareOfWu));
  const JsonObject login = client.Login();
  EXPECT_EQ(login.String("settingDeck3"), "18,30,168,115,156");
  EXPECT_EQ(login.String("settingDeck1"), "249,30,168,115,156");
}

TEST_F(Collection, AnUpgradeTakesCardsAndSilverAndMayRaiseTheLevel) {
  const Vask::CardGrowthInfo& growth = *Tables().GetCardGrowthInfo(5);
  const int copies = growth.nextLevelNeedCnt[Vask::CardGrade::Rare];
  // Silver is one short and copies are one over, so a paid upgrade leaves moneySilver at 0 and
  // generalCount at 1.
  const GameClient client = Enter({.silver = growth.nextLevelNeedMoney[Vask::CardGrade::Rare] - 1,
                                   .cards = {{kRareOfWu, 5, copies + 1}, {30, 20, 9999}},
                                   .more = [](Player& player) { player.stamina = 0; }});
  EXPECT_EQ(Refused(client, &Api::upgradeGeneralApi, {{"generalID", kRareOfWu}}), 2);
  Edit("Tester", [](Player& player) { player.Earn(Currency::Silver, 1); });

  const JsonObject reply = client.Call(&Api::upgradeGeneralApi, {{"generalID", kRareOfWu}});
  // The experience gained passes what level 1 needs: the account rises to level 2, keeps only the
  // remainder, and its stamina goes from 0 to 11.
  const std::pair<const char*, int> expected[] = {
      {"generalClass", 6}, {"generalCount", 1}, {"moneySilver", 0},
      {"accountLevel", 2}, {"stamina", 11},     {"accountExp", growth.gainExp_ - Tables().GetAccountInfo(1)->NeedExp}};
  for (const auto& [key, value] : expected) EXPECT_EQ(reply.Int(key), value) << key;

  Edit("Tester", [](Player& player) { player.Earn(Currency::Silver, 1'000'000); });
  // One has a single copy left, one is at level 20 despite its 9999 copies, and one is not owned.
  for (const int general : {kRareOfWu, 30, kUnowned}) {
    EXPECT_NE(Refused(client, &Api::upgradeGeneralApi, {{"generalID", general}}), 0) << general;
  }
}

TEST_F(Collection, AnAwakeningTakesAllItsMaterialsOrNone) {
  const GeneralAwakenInfo& step = *Tables().GetGeneralAwakenInfo(1);
  // The other nations' tokens are plentiful, so taking the wrong nation's would show as a
  // wuRoyalLetter above 0.
  const GameClient client =
      Enter({.silver = step.needSilver,
             .tokens = {999, 999, step.needNationToken, 999, 999, step.needSuppressToken, step.needPopularToken - 1},
             .cards = {{kRareOfWu, step.needLevel}, {30, step.needLevel - 1}, {168, 20, 0, 6}}});
  EXPECT_EQ(Refused(client, &Api::awakenGeneralApi, {{"generalID", kRareOfWu}}), 2);
  Edit("Tester", [](Player& player) { player.Earn(Currency::Essence, 1); });
  // Result 1 is about the general itself, where 2 was a missing material: 30 is one level too low,
  // and 168 has been awakened six times.
  EXPECT_EQ(Refused(client, &Api::awakenGeneralApi, {{"generalID", 30}}), 1);
  EXPECT_EQ(Refused(client, &Api::awakenGeneralApi, {{"generalID", 168}}), 1);

  const JsonObject reply = client.Call(&Api::awakenGeneralApi, {{"generalID", kRareOfWu}});
  for (const char* key : {"moneySilver", "wuRoyalLetter", "suppressionCertificate", "essenceOfPublicSentiment"}) {
    EXPECT_EQ(reply.Int(key), 0) << key;
  }
  EXPECT_EQ(Column(client.Call(&Api::GeneralListApi), "generals", "awakenLevel").back(), 1);
}

}  // namespace
}  // namespace Testing
