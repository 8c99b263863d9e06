/*
 * Sends requests to a live server and checks the rules that hold for its interface as a whole: how
 * forms are parsed, which token counts, what survives a restart and what happens when requests
 * race. The tests look past the answers to the stored state, through a dump, the database file or
 * the mail, because a refused or repeated request must leave no trace there.
 */
#include <thread>

#include "server/ServerTest.h"
#include "server/base/Secrets.h"

namespace Testing {
namespace {

using namespace testing;
using Framework = ServerTest;

TEST_F(Framework, MalformedAndOversizedFormsChangeNothing) {
  const GameClient client = Enter();
  const std::string token = "authToken=" + client.token_;
  const std::string before = Dump();
  // Apart from the missing token or value, the cases cover trailing characters, fractions, range,
  // a repeated key, broken escapes, a NUL, bytes that are not UTF-8 and an overlong value.
  // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
  const std::string forms[] = {
      "",
      "teamIndex=1",
      token,
      token + "&teamIndex",
      token + "&teamIndex=",
      token + "&teamIndex=1x",
      token + "&teamIndex=1.5",
      token + "&teamIndex=-1",
      token + "&teamIndex=5",
      token + "&teamIndex=4294967297",
      token + "&teamIndex=1&teamIndex=2",
      token + "&teamIndex=1&note=%4",
      token + "&teamIndex=1&note=%zz",
      token + "&teamIndex=1&note=%00",
      token + "&teamIndex=1&note=%ff%fe",
      token + "&teamIndex=1&note=" + std::string(600, 'a'),
  };
  for (const std::string& form : forms) {
    EXPECT_EQ(client.PostBody(&Api::TeamChoiceApi, form).Int("result"), kMalformed) << form.substr(0, 80);
  }
  // One longer than any form is refused before it is read, with an HTTP status rather than a result.
  EXPECT_THROW(client.PostBody(&Api::TeamChoiceApi, token + "&teamIndex=1" + std::string(500'000, '&')),
               std::runtime_error);
  EXPECT_EQ(Dump(), before);
  // %31 is the digit 1, so a proper escape is accepted and the refusals above are not for the
  // percent sign itself.
  EXPECT_EQ(client.PostBody(&Api::TeamChoiceApi, token + "&teamIndex=%31").Int("teamIndex"), 1);
}

TEST_F(Framework, ASecondLoginEndsTheFirstAndNoOtherTextPassesForAToken) {
  GameClient first = Enter();
  // The copy shares the platform ID, so its login is to the same account and replaces the token
  // that `first` still holds.
  GameClient second = first;
  second.Login();
  // The list holds copies, so assigning to first.token_ in the loop does not disturb it. The hash
  // is there because a stored hash must not work as a token.
  for (const std::string& token :
       {first.token_, first.platformId_, Server::HashOf(second.token_), std::string("' OR 1=1 --")}) {
    first.token_ = token;
    EXPECT_EQ(Refused(first, &Api::TeamChoiceApi, {{"teamIndex", 1}}), kLoggedInElsewhere);
  }
  second.Call(&Api::TeamChoiceApi, {{"teamIndex", 1}});

  // An account that has never logged in has no token, which an empty one must not match.
  SeedAccount(server_->Game(), {.nickName = "Absent"});
  EXPECT_EQ(first.PostBody(&Api::GeneralListApi, "authToken=").Int("result"), kLoggedInElsewhere);
}

TEST_F(Framework, ARestartKeepsTheLoginAndTheFileHoldsNoSecret) {
  GameClient client = Stranger();
  client.Join("Keeper");
  client.Call(&Api::TeamChoiceApi, {{"teamIndex", 3}});
  // The server is shut down first, so the file is read after it has finished with it.
  server_.reset();
  EXPECT_THAT(ReadFile(dir_ / "server.db"),
              AllOf(HasSubstr("Keeper"), Not(HasSubstr(client.token_)), Not(HasSubstr(client.platformId_))));

  Restart();
  client.url_ = server_->Url();
  // The old token is used before any new login, which shows that the login itself outlived the
  // restart.
  client.Call(&Api::GeneralListApi);
  EXPECT_EQ(client.Login().Int("teamIndex"), 3);
}

TEST_F(Framework, AFileThatIsDamagedOrNewerIsNamedAndLeftAlone) {
  server_->Game().Transact([](Server::World& world) { world.db.Run("PRAGMA user_version = 999"); });
  server_.reset();
  const std::string newer = ReadFile(dir_ / "server.db");
  for (const std::string& bytes : {newer, std::string(5000, 'x')}) {
    WriteFile(dir_ / "server.db", bytes);
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("server.db")));
    // Compared inside EXPECT_TRUE, so a failure does not print the whole binary file.
    EXPECT_TRUE(ReadFile(dir_ / "server.db") == bytes);
  }
}

TEST_F(Framework, OneClaimSentByManyAtOncePaysOnce) {
  const GameClient client = Enter();
  std::atomic<int> granted = 0;
  {
    constexpr int kSenders = 4;
    // The threads join at the end of this block, so each answer has been counted before `granted`
    // is read.
    std::vector<std::jthread> senders;
    senders.reserve(kSenders);
    for (int i = 0; i < kSenders; ++i) {
      senders.emplace_back([&] {
        const Fields claim{{"levelUpPassRewardID", 1}, {"rewardType", 0}};
        granted += client.Post(&Api::levelUpRewardGainApi, claim).Int("result") == 0;
      });
    }
  }
  EXPECT_EQ(granted, 1);
  EXPECT_THAT(MailedRewards(client), SizeIs(1));
}

}  // namespace
}  // namespace Testing
