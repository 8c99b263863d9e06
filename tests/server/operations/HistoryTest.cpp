/*
 * Checks what entering and finishing history stages costs and pays, and how both kinds of stamina
 * are bought back. A stage is played as a start followed by a result, and the server must remember
 * the start for the result to count. The charging tests seed the counts of earlier charges just
 * below their limits, so that one or two requests reach them. A refusal with 2 means too little
 * gold, and 1 means that the request is not allowed at all.
 */
#include "server/ServerTest.h"

namespace Testing {
namespace {

using namespace testing;
using History = ServerTest;
using Stamina = ServerTest;

constexpr int kWin = 0;
constexpr int kLoss = 1;

// The same form serves a start and a result; the starts here leave the result at its default.
GameClient::Fields Stage(int stage, int result = kWin) {
  return {{"difficulty", 0}, {"stage", stage}, {"result", result}};
}

TEST_F(History, OnlyTheFirstWinOfAStartedStagePays) {
  GameClient client = Enter({.highStage = 125});
  // With 125 as the highest stage won, 126 is the next one open and 127 would skip it.
  EXPECT_EQ(Refused(client, &Api::historyStartApi, Stage(127)), 1);
  EXPECT_NE(Refused(client, &Api::historyResultApi, Stage(126)), 0);

  EXPECT_EQ(client.Call(&Api::historyStartApi, Stage(126)).Int("stamina"), 9);
  EXPECT_EQ(client.Call(&Api::historyResultApi, Stage(126, kLoss)).Int("accountExp"), 0);
  // A loss uses up the start as well, so a win can't be reported after it without entering again.
  EXPECT_NE(Refused(client, &Api::historyResultApi, Stage(126)), 0);

  EXPECT_EQ(client.Call(&Api::historyStartApi, Stage(126)).Int("stamina"), 8);
  // A result for another stage is refused but leaves the start of 126 in place, since the next
  // call still succeeds.
  EXPECT_NE(Refused(client, &Api::historyResultApi, Stage(127)), 0);
  client.Call(&Api::historyResultApi, Stage(126));
  EXPECT_NE(Refused(client, &Api::historyResultApi, Stage(126)), 0);

  EXPECT_EQ(client.Call(&Api::historyStartApi, Stage(126)).Int("stamina"), 8);
  const JsonObject again = client.Call(&Api::historyResultApi, Stage(126));
  // These are totals after two wins: a second payment would show as twice the experience, 2
  // essences and two mails.
  EXPECT_EQ(again.Int("accountExp"), Tables().GetStageStory(126)->GetExp);
  EXPECT_EQ(again.Int("essenceOfPublicSentiment"), 1);
  EXPECT_THAT(MailedRewards(client), ElementsAre(Tables().GetStageStory(126)->RewardId[1]));
  const JsonObject login = client.Login();
  // The stage was sent with difficulty 0 only, yet the highest stage is the same for all four.
  for (const std::string difficulty : {"Easy", "Normal", "Hard", "VeryHard"}) {
    EXPECT_EQ(login.Int("maxHistory" + difficulty + "StageID"), 126);
  }
}

TEST_F(History, WithoutStaminaAnEntryCostsGold) {
  const GameClient client = Enter({.gold = 1, .more = [](Player& player) { player.stamina = 0; }});
  EXPECT_EQ(client.Call(&Api::historyStartApi, Stage(1)).Int("cashGold"), 0);
  EXPECT_EQ(Refused(client, &Api::historyStartApi, Stage(1)), 2);
}

TEST_F(Stamina, HistoryChargesKeepTheirPriceAndLimits) {
  const GameClient client = Enter({.level = 3, .gold = 19, .more = [](Player& player) {
                                     player.stamina = 0;
                                     player.staminaAds = 19;
                                   }});
  const Fields gold{{"payType", 1}, {"staminaType", 0}};
  const Fields advertisement{{"payType", 2}};
  // The seeded 19 advertisements make this the twentieth, and the next is refused while stamina is
  // only 1, so the count is what stops it.
  EXPECT_EQ(client.Call(&Api::chargeStaminaApi, advertisement).Int("stamina"), 1);
  EXPECT_EQ(Refused(client, &Api::chargeStaminaApi, advertisement), 1);

  // Gold fills stamina to the top, 12 at level 3, for 10 gold however much is missing.
  const JsonObject full = client.Call(&Api::chargeStaminaApi, gold);
  EXPECT_EQ(full.Int("stamina"), 12);
  EXPECT_EQ(full.Int("cashGold"), 9);
  // Only 9 gold is left here too, but the answer is 1: full stamina is found before the price is
  // looked at. After an entry makes room, the same request gets 2.
  EXPECT_EQ(Refused(client, &Api::chargeStaminaApi, gold), 1);
  client.Call(&Api::historyStartApi, Stage(1));
  EXPECT_EQ(Refused(client, &Api::chargeStaminaApi, gold), 2);
}

TEST_F(Stamina, CoopChargesRiseInPriceUpToTheirLimits) {
  const GameClient client = Enter({.gold = 1000, .more = [](Player& player) {
                                     player.coopStamina = 0;
                                     player.coopAds = 4;
                                     player.coopPurchases = 8;
                                   }});
  const Fields gold{{"payType", 1}, {"staminaType", 1}};
  const Fields advertisement{{"payType", 2}, {"staminaType", 1}};
  // The price is 10 gold times the number of the purchase: the ninth costs 90 and the tenth 100.
  // An eleventh is refused with 810 gold in hand.
  EXPECT_EQ(client.Call(&Api::chargeStaminaApi, gold).Int("cashGold"), 910);
  EXPECT_EQ(client.Call(&Api::chargeStaminaApi, gold).Int("cashGold"), 810);
  EXPECT_EQ(Refused(client, &Api::chargeStaminaApi, gold), 1);
  // Advertisements have their own limit, so the fifth still works after purchases have run out.
  // Two purchases and one advertisement make 3.
  EXPECT_EQ(client.Call(&Api::chargeStaminaApi, advertisement).Int("coopStamina"), 3);
  EXPECT_EQ(Refused(client, &Api::chargeStaminaApi, advertisement), 1);
}

}  // namespace
}  // namespace Testing
