/*
 * Checks how two players are matched, in duels and in coop, and what each is paid for the result.
 * The first to search hosts a match, and once the host has come to the room, a search in the same
 * mode gets the same match. Each player then asks for the other's details, which counts as
 * meeting, or turns to the computer; only after that is a result taken. Coop needs a paid start in
 * between. The tests play the battle server's part by telling the matchmaker directly who searches
 * and who has come.
 */
#include <fmt/format.h>
#include <utf8.h>

#include "server/ServerTest.h"
#include "server/match/Matchmaker.h"

namespace Testing {
namespace {

using namespace testing;

constexpr int kDuel = 1;
constexpr int kCoop = 2;
constexpr int kWin = 0;
constexpr int kLoss = 1;

class Matches : public ServerTest {
 protected:
  /// An account that the battle server knows to be searching.
  GameClient Searcher(const AccountSeed& seed) {
    GameClient client = Enter(seed);
    server_->Game().GetMatchmaker().BeginSearch(client.userId_);
    return client;
  }

  /// As the battle server tells it when a player takes a seat in the room: the host's opens the offer to guests, and
  /// a guest's closes it to the rest.
  void Come(const std::string& matchId, const GameClient& player) {
    server_->Game().GetMatchmaker().Come(matchId, player.userId_);
  }

  // The critical damage sent here is what the opponent later reads in the player's details.
  static Fields SearchForm(int mode) { return {{"mode", mode}, {"matchID", ""}, {"criticalDamage", 210}}; }
  static JsonObject Search(const GameClient& client, int mode) {
    return client.Call(&Api::matchGameStartApi, SearchForm(mode));
  }
  static Fields About(const std::string& id, const GameClient& other) {
    return {{"matchID", id}, {"matchUserID", other.userId_}};
  }

  // The order matters: the host must have come before the guest searches, or the guest would not
  // be offered this match. Both ask for each other's details at the end, so the match is ready for
  // results in a duel and for the paid start in coop.
  std::string Pair(const GameClient& host, const GameClient& guest, int mode) {
    std::string id = Search(host, mode).String("matchID");
    Come(id, host);
    EXPECT_EQ(Search(guest, mode).String("matchUserID"), host.userId_);
    Come(id, guest);
    host.Call(&Api::matchUserInfoApi, About(id, guest));
    guest.Call(&Api::matchUserInfoApi, About(id, host));
    return id;
  }

  // For a duel the result is kWin or kLoss, and for coop it is the wave reached. The crowns are
  // sent for both sides, and the server picks the player's own: with the defaults a winner gets 3
  // and a loser 1.
  static Fields Result(const std::string& id, int mode, int result, int winnersCrowns = 3) {
    return {
        {"matchID", id},     {"mode", mode}, {"matchUserID", "0"}, {"result", result}, {"gainWinerStar", winnersCrowns},
        {"gainLoserStar", 1}};
  }
};

TEST_F(Matches, ADuelIsPaidOnceToEachAndShowsInTheRecords) {
  const GameClient ann = Searcher({.nickName = "Ann", .rankPoints = 1000});
  const GameClient bob = Searcher({.nickName = "Bob", .nation = 2, .cards = {{34, 9, 0, 2}}, .rankPoints = 1300});
  const GameClient eve = Searcher({.nickName = "Eve"});
  const JsonObject hosted = Search(ann, kDuel);
  const std::string id = hosted.String("matchID");
  // An opponent of "0" means that nobody has joined yet.
  EXPECT_EQ(hosted.String("matchUserID"), "0");
  Come(id, ann);
  // Ann's match is open by now, but a search for coop must not land in a duel.
  EXPECT_NE(Search(eve, kCoop).String("matchID"), id);
  EXPECT_EQ(Search(bob, kDuel).String("matchID"), id);
  // Bob has been matched but the two have not met, so there is nothing to report yet.
  EXPECT_NE(Refused(ann, &Api::matchGameResultApi, Result(id, kDuel, kWin)), 0);
  // Someone outside the match can neither ask about its players nor be asked about.
  EXPECT_NE(Refused(eve, &Api::matchUserInfoApi, About(id, bob)), 0);
  EXPECT_NE(Refused(ann, &Api::matchUserInfoApi, About(id, eve)), 0);

  const JsonObject rival = ann.Call(&Api::matchUserInfoApi, About(id, bob));
  bob.Call(&Api::matchUserInfoApi, About(id, ann));
  EXPECT_EQ(rival.String("nickName"), "Bob");
  EXPECT_EQ(rival.Int("criticalDamage"), 210);
  // The deck shows each general's level, the leader's 9 first, and the awakenings follow the same
  // order.
  EXPECT_THAT(Column(rival, "teamDeck", "class"), ElementsAre(9, 1, 1, 1, 1));
  EXPECT_THAT(Column(rival, "teamDeck", "awakenLevel"), ElementsAre(2, 0, 0, 0, 0));
  // In turn: the wrong mode, a result that is neither win nor loss, more than 3 crowns, and an
  // unknown match. None of them may use up Ann's report, which is paid below.
  for (const Fields& bad :
       {Result(id, kCoop, 5), Result(id, kDuel, 2), Result(id, kDuel, kWin, 4), Result("x", kDuel, kWin)}) {
    EXPECT_NE(Refused(ann, &Api::matchGameResultApi, bad), 0);
  }

  // An upset pays the most that the winner's tier gives, and costs the most that the loser's takes.
  const JsonObject won = ann.Call(&Api::matchGameResultApi, Result(id, kDuel, kWin));
  const JsonObject lost = bob.Call(&Api::matchGameResultApi, Result(id, kDuel, kLoss));
  const auto pay = [](const JsonObject& reply) {
    return std::array{reply.Int("pvpRankPoint"), reply.Int("addPVPRankPoint"), reply.Int("moneySilver"),
                      reply.Int("seasonStar")};
  };
  // Ann goes from 1000 to 1040 and Bob from 1300 to 1286, so Bob still ranks first. The silver
  // comes from each player's own tier, 6 for Ann and 7 for Bob.
  EXPECT_THAT(pay(won), ElementsAre(1040, 40, Tables().GetPvpTier(6)->winGetSilver, 3));
  EXPECT_THAT(pay(lost), ElementsAre(1286, -14, Tables().GetPvpTier(7)->loseGetSilver, 1));
  EXPECT_EQ(lost.Int("pvpRankRanking"), 1);
  for (const GameClient& player : {ann, bob})
    EXPECT_NE(Refused(player, &Api::matchGameResultApi, Result(id, kDuel, kWin)), 0);
  EXPECT_THAT(Column(bob.Call(&Api::pvpLogListApi), "pvp", "result"), ElementsAre(kLoss));
  // Eve asks for the list but is not on it, as she has finished no duel.
  EXPECT_THAT(Column(eve.Call(&Api::pvpRankListApi, {{"serverId", 1}, {"seasonID", 1}}), "ranks", "score"),
              ElementsAre(1286, 1040));
}

TEST_F(Matches, OfTwoWhoClaimTheWinOnlyTheFirstRisesAndAStreakAddsItsBonus) {
  const GameClient ann = Searcher({.nickName = "Ann", .more = [](Player& player) { player.winStreak = 2; }});
  const GameClient bob = Searcher({.nickName = "Bob"});
  const std::string id = Pair(ann, bob, kDuel);
  // The win pays 32, and the two wins before it add 2 each, which makes 36.
  EXPECT_EQ(ann.Call(&Api::matchGameResultApi, Result(id, kDuel, kWin)).Int("pvpRankPoint"), 32 + 2 * 2);
  // Ann is already searching again when Bob reports, so his claim has to be judged by what the old
  // match recorded.
  Search(ann, kDuel);
  EXPECT_EQ(bob.Call(&Api::matchGameResultApi, Result(id, kDuel, kWin)).Int("pvpRankPoint"), 0);
}

TEST_F(Matches, OfTwoWhoReportALossTheLaterHasWonAndGetsThatCrown) {
  const GameClient ann = Searcher({.nickName = "Ann"});
  const GameClient bob = Searcher({.nickName = "Bob"});
  const std::string id = Pair(ann, bob, kDuel);
  // The first report is taken as it is, since there is no other to compare it with.
  EXPECT_FALSE(bob.Call(&Api::matchGameResultApi, Result(id, kDuel, kLoss)).Bool("opponentFellFirst"));
  const JsonObject later = ann.Call(&Api::matchGameResultApi, Result(id, kDuel, kLoss));
  EXPECT_TRUE(later.Bool("opponentFellFirst"));
  // Ann sent 1 crown as the loser and ends with 2: the opponent's fall is worth one more.
  EXPECT_EQ(later.Int("seasonStar"), 2);
  // The record keeps a win although the form said loss.
  EXPECT_THAT(Column(ann.Call(&Api::pvpLogListApi), "pvp", "result"), ElementsAre(kWin));
}

TEST_F(Matches, TheComputerClosesTheMatchToPeople) {
  const GameClient ann = Searcher({.nickName = "Ann", .cards = {{249, 8}}});
  const GameClient bob = Searcher({.nickName = "Bob"});
  const std::string alone = Search(ann, kDuel).String("matchID");
  const JsonObject computer = ann.Call(&Api::matchAIUserInfoApi, {{"matchID", alone}});
  // The computer's team copies the levels of the player's own, here 8 for the leader.
  EXPECT_THAT(Column(computer, "teamDeck", "class"), ElementsAre(8, 1, 1, 1, 1));
  const std::string overtaken = Search(bob, kDuel).String("matchID");
  EXPECT_NE(overtaken, alone);
  EXPECT_GT(ann.Call(&Api::matchGameResultApi, Result(alone, kDuel, kWin)).Int("pvpRankPoint"), 0);

  Come(overtaken, bob);
  EXPECT_EQ(Search(ann, kDuel).String("matchID"), overtaken);
  bob.Call(&Api::matchAIUserInfoApi, {{"matchID", overtaken}});
  // Ann had joined but not met Bob, so his turn to the computer ends the match for her. The next
  // test has her meet him first, and then she keeps her win.
  EXPECT_NE(Refused(ann, &Api::matchUserInfoApi, About(overtaken, bob)), 0);
}

TEST_F(Matches, AnOpponentWhoTurnsToTheComputerTakesNothingThatThePlayerWins) {
  const auto withStamina = [](Player& player) { player.coopStamina = 1; };
  // Each round needs accounts of its own, so the number goes into both names and rises only after
  // Bob's.
  int pair = 0;
  for (const int mode : {kDuel, kCoop}) {
    for (const bool opponentHosts : {false, true}) {
      const std::string round = fmt::format("{} {}", mode, opponentHosts);
      const GameClient ann = Searcher({.nickName = fmt::format("Ann{}", pair), .more = withStamina});
      const GameClient bob = Searcher({.nickName = fmt::format("Bob{}", pair++), .more = withStamina});
      // Bob is the one who leaves in each round; only who hosts changes, because the match must
      // treat a leaving host and a leaving guest alike.
      const GameClient& host = opponentHosts ? bob : ann;
      const GameClient& guest = opponentHosts ? ann : bob;
      const std::string id = Search(host, mode).String("matchID");
      Come(id, host);
      ASSERT_EQ(Search(guest, mode).String("matchID"), id) << round;
      Come(id, guest);
      // Ann meets Bob and starts; Bob has not met her, and asks for the computer instead.
      ann.Call(&Api::matchUserInfoApi, About(id, bob));
      if (mode == kCoop) {
        EXPECT_EQ(ann.Call(&Api::coopGameStartApi).Int("coopStamina"), 0) << round;
      }
      bob.Call(&Api::matchAIUserInfoApi, {{"matchID", id}});

      // The same argument is a win in a duel and wave 3 in coop.
      const JsonObject paid = ann.Call(&Api::matchGameResultApi, Result(id, mode, mode == kDuel ? kWin : 3));
      if (mode == kDuel) {
        EXPECT_GT(paid.Int("addPVPRankPoint"), 0) << round;
        EXPECT_GT(paid.Int("addMoneySilver"), 0) << round;
      } else {
        EXPECT_GT(paid.Int("addGotchaTicket"), 0) << round;
      }
      // And Bob's battle with the computer is his own: her win is no loss of his.
      if (mode == kDuel) {
        EXPECT_GT(bob.Call(&Api::matchGameResultApi, Result(id, kDuel, kWin)).Int("addPVPRankPoint"), 0) << round;
      }
    }
  }
}

TEST_F(Matches, TheComputerIsNamedInThePlayersLanguage) {
  const GameClient ann = Searcher({.nickName = "Ann"});
  Edit("Ann", [](Player& player) { player.language = Vask::LanguageType::Korean; });
  const std::string alone = Search(ann, kDuel).String("matchID");
  // Decoded so that each element is a whole character and can be compared with the range of Hangul
  // syllables.
  const std::u32string name =
      utf8::utf8to32(ann.Call(&Api::matchAIUserInfoApi, {{"matchID", alone}}).String("nickName"));
  // An empty name would pass the check below, since all_of is true of nothing.
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(std::ranges::all_of(name, [](char32_t c) { return c >= U'\uAC00' && c <= U'\uD7A3'; }));
}

TEST_F(Matches, ACoopEntryCostsStaminaThenGoldAndPaysByTheWave) {
  // The inner function copies the amount, because it runs after the outer call has returned.
  const auto withStamina = [](int stamina) { return [=](Player& player) { player.coopStamina = stamina; }; };
  const GameClient ann = Searcher({.nickName = "Ann", .more = withStamina(2)});
  // The first entry paid with gold costs 10 and the second 20, so 29 is one short of both.
  const GameClient bob = Searcher({.nickName = "Bob", .gold = 29, .more = withStamina(0)});
  EXPECT_NE(Refused(ann, &Api::coopGameStartApi), 0);
  const std::string id = Pair(ann, bob, kCoop);
  // Meeting is not enough in coop: without the paid start no result is taken.
  EXPECT_NE(Refused(ann, &Api::matchGameResultApi, Result(id, kCoop, 3)), 0);

  EXPECT_EQ(ann.Call(&Api::coopGameStartApi).Int("coopStamina"), 1);
  // One match takes one entry, even with stamina left for another.
  EXPECT_NE(Refused(ann, &Api::coopGameStartApi), 0);
  const JsonObject paid = bob.Call(&Api::coopGameStartApi);
  EXPECT_EQ(paid.Int("cashGold"), 19);
  EXPECT_EQ(paid.Int("cashCoOpStaminaCount"), 1);

  // Wave 3 pays 6 tickets, while wave 150 pays 400, more than the same 2 for each wave would give.
  EXPECT_EQ(ann.Call(&Api::matchGameResultApi, Result(id, kCoop, 3)).Int("gotchaTicket"), 6);
  EXPECT_EQ(bob.Call(&Api::matchGameResultApi, Result(id, kCoop, 150)).Int("addGotchaTicket"), 400);
  // Bob has 19 gold and no stamina, so the search itself is refused, before any match is made that
  // he could not pay to enter.
  EXPECT_EQ(Refused(bob, &Api::matchGameStartApi, SearchForm(kCoop)), 2);
}

}  // namespace
}  // namespace Testing
