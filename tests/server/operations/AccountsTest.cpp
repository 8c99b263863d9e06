/*
 * Exercises accounts through the calls a game client makes: joining, signing in, linking a guest
 * to another sign-in, resetting, and choosing a language. A test gets a client without an account
 * from `Stranger` or one with an account from `Enter`, and reads a refusal as the result code that
 * `Refused` gives back. An account is found by platform type and platform id together, and much of
 * what is checked here follows from that pair being the key.
 */
#include <thread>

#include <fmt/format.h>

#include "server/ServerTest.h"
#include "server/rules/Matches.h"

namespace Testing {
namespace {

using namespace testing;
using Accounts = ServerTest;

// Type 6, the default, is a guest, whose platform id the server makes up itself.
GameClient::Fields JoinForm(const std::string& name, int platform = 6, const std::string& platformId = "") {
  return {{"nickName", name}, {"nation", 0}, {"platformType", platform}, {"platformId", platformId}};
}

GameClient::Fields LoginForm(int platform, const std::string& platformId) {
  return {{"platformType", platform}, {"platformId", platformId}, {"language", 0}};
}

TEST_F(Accounts, ANewGuestHasTheNationsStarterDeck) {
  GameClient client = Stranger();
  // Quotes, a backslash, Korean and the signs that have a meaning in a form have to survive the
  // request, the storage and the reply unchanged.
  const std::string name = "관\"우\\ &=+%'";
  const JsonObject login = client.Join(name, 3);
  EXPECT_EQ(login.String("nickName"), name);
  EXPECT_THAT(login.String("userID"), MatchesRegex("[1-9][0-9]{11}"));
  EXPECT_EQ(login.String("settingDeck1"), "163,30,168,115,156");
  EXPECT_EQ(login.Int("stamina"), 10);

  const JsonObject cards = client.Call(&Api::GeneralListApi);
  EXPECT_THAT(Column(cards, "generals", "id"), ElementsAre(163, 30, 168, 115, 156));
  EXPECT_THAT(Column(cards, "generals", "class"), ElementsAre(7, 1, 1, 1, 1));
  EXPECT_THAT(Column(cards, "generals", "count"), Each(0));
}

TEST_F(Accounts, NamesAreJudged) {
  Enter({.nickName = "Liu Bei"});
  // Result 1 means the name is taken, whatever its case, and 2 that the name itself will not do.
  EXPECT_EQ(Refused(Stranger(), &Api::JoinApi, JoinForm("liu BEI")), 1);
  // "Thirteen char" is one character over the limit of 12. Several others hold characters that
  // cannot be seen, with which a name could look the same as another.
  for (const char* name : {"", "A", "Thirteen char", " Liu Bei", "Liu Bei ", "Liu\nBei", "Liu Bei\u200b",
                           "Liu Bei\ufe0f", "\u115f\uffa0", "<b>Liu"}) {
    EXPECT_EQ(Refused(Stranger(), &Api::JoinApi, JoinForm(name)), 2) << name;
  }
  // Twelve Korean syllables are 36 bytes in UTF-8, so the length has to be counted in characters.
  Stranger().Call(&Api::JoinApi, JoinForm("가나다라마바사아자차카타"));
}

TEST_F(Accounts, ASignInOpensOnlyItsOwnAccount) {
  const GameClient door = Stranger();
  EXPECT_EQ(Refused(door, &Api::LoginApi, LoginForm(0, "device")), 1);
  EXPECT_EQ(door.Call(&Api::JoinApi, JoinForm("Owner", 0, "device")).String("platformId"), "device");
  // The same id under another platform type opens nothing.
  EXPECT_EQ(Refused(door, &Api::LoginApi, LoginForm(6, "device")), 1);
  EXPECT_NE(Refused(door, &Api::JoinApi, JoinForm("Second", 0, "device")), 0);
  EXPECT_NE(Refused(door, &Api::JoinApi, JoinForm("Keyless", 0, "")), 0);
  // The id "easy" that the guest sent is not kept: the reply has one of 32 characters.
  EXPECT_THAT(door.Call(&Api::JoinApi, JoinForm("Guest", 6, "easy")).String("platformId"), SizeIs(32));
  EXPECT_EQ(door.Call(&Api::LoginApi, LoginForm(0, "device")).String("nickName"), "Owner");
}

TEST_F(Accounts, ALinkMovesAGuestToASignInThatIsFree) {
  Stranger().Call(&Api::JoinApi, JoinForm("Owner", 0, "taken"));
  const GameClient guest = Enter();
  EXPECT_EQ(Refused(guest, &Api::accountLinkApi, LoginForm(0, "taken")), 2);
  EXPECT_EQ(Refused(guest, &Api::accountLinkApi, LoginForm(6, "easy")), 2);
  guest.Call(&Api::accountLinkApi, LoginForm(0, "device"));
  // An account that has left its guest state cannot be linked again, even to a sign-in that is
  // free.
  EXPECT_EQ(Refused(guest, &Api::accountLinkApi, LoginForm(0, "another")), 2);
  // The link replaces the old key, so the guest id stops working while the user id stays the same.
  EXPECT_EQ(Refused(Stranger(), &Api::LoginApi, LoginForm(6, guest.platformId_)), 1);
  EXPECT_EQ(Stranger().Call(&Api::LoginApi, LoginForm(0, "device")).String("userID"), guest.userId_);
}

TEST_F(Accounts, AResetTakesTheOwnersKeyAndLeavesNothing) {
  // A recorded duel and a mail give the reset more to delete than the account alone.
  const auto play = [](Player& player) { RecordDuel(player, {.nickName = "Computer"}, true, 30); };
  const GameClient victim = Enter({.nickName = "Victim", .mail = {Tables().GetAttendance(1)->RewardId}, .more = play});
  const GameClient rival = Enter({.nickName = "Rival"});
  EXPECT_NE(Refused(Stranger(), &Api::initUserDataApi, {{"userID", victim.userId_}}), 0);
  EXPECT_NE(Refused(rival, &Api::initUserDataApi, {{"userID", victim.userId_}}), 0);
  // A valid key is not enough: it has to be the key of the account that is named.
  EXPECT_NE(Refused(Stranger(), &Api::initUserDataApi, {{"userID", victim.userId_}, {"platformId", rival.platformId_}}),
            0);

  // With the right platform id no session is needed, while a signed-in player may reset its own
  // account without sending the id.
  Stranger().Call(&Api::initUserDataApi, {{"userID", victim.userId_}, {"platformId", victim.platformId_}});
  rival.Call(&Api::initUserDataApi, {{"userID", rival.userId_}});
  // Only these three tables may still have rows once both players are gone.
  EXPECT_THAT(Dump(), MatchesRegex("(\n(calendar|sqlite_sequence|placeLevels) [^\n]*)*"));
  EXPECT_EQ(Stranger().Join("Victim").Int("pvpRankPoint"), 0);
}

TEST_F(Accounts, ABurstOfJoinsFromOneAddressMakesOnlyTheAllowedAccounts) {
  // Twenty times the burst, sixteen at once: each join is a connection that holds a port of the system a while after.
  constexpr int kJoins = 400;
  constexpr int kSenders = 16;
  constexpr int kTooManyJoins = 22;
  GameClient player = Stranger();
  player.Join("Regular");
  // Starts at one because "Regular" has already used a turn of the same address.
  std::atomic<int> made = 1;
  std::atomic<int> refused = 0;
  std::atomic<int> next = 0;
  {
    std::vector<std::jthread> senders;
    senders.reserve(kSenders);
    for (int i = 0; i < kSenders; ++i) {
      senders.emplace_back([&] {
        // The shared counter gives each join its own number and so its own name, so that none is
        // refused as a duplicate.
        for (int join = next++; join < kJoins; join = next++) {
          const int result = Stranger().Post(&Api::JoinApi, JoinForm(fmt::format("Crowd{}", join))).Int("result");
          made += result == 0;
          refused += result == kTooManyJoins;
        }
      });
    }
    const auto start = std::chrono::steady_clock::now();
    // A player who has an account must get in promptly while the crowd is still joining. The
    // block's end then joins the senders, so the counts are final when they are read.
    player.Login();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
  }
  const Server::JoinLimit limit;
  EXPECT_EQ(made, limit.burst);
  // There were 401 joins with "Regular". With a burst of 20 that leaves 381 refused, and a join
  // that failed in any other way would be missing from the sums.
  EXPECT_EQ(refused, kJoins + 1 - limit.burst);

  // A turn comes back with time.
  Wait(limit.refill);
  // One refill brings back one turn: the latecomer uses it, and the next join is refused again.
  EXPECT_EQ(Stranger().Post(&Api::JoinApi, JoinForm("Latecomer")).Int("result"), 0);
  EXPECT_EQ(Refused(Stranger(), &Api::JoinApi, JoinForm("Hurried")), kTooManyJoins);
}

TEST_F(Accounts, TheServersTextsFollowTheLanguage) {
  const GameClient client = Enter({.mail = {Tables().GetAttendance(1)->RewardId}});
  EXPECT_EQ(Refused(client, &Api::changeLanguageApi, {{"language", 5}}), kMalformed);
  client.Call(&Api::changeLanguageApi, {{"language", 1}});
  // The mail was there before the language changed, and its text still has to come in Korean.
  EXPECT_EQ(client.Call(&Api::mailListApi).Objects("mails").at(0).String("content"), "업적 보상");
  EXPECT_THAT(client.Call(&Api::noticeListApi).Objects("notices").at(0).String("title"), HasSubstr("환영"));
}

}  // namespace
}  // namespace Testing
