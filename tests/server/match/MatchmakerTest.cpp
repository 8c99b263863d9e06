/*
 * Checks, with a clock that the tests advance by hand, how a duel offer passes from its host to a
 * guest. Each test enters players, has the host come, and reads who holds a place from the roles
 * that the matchmaker reports. A fresh fixture puts the three accounts in search beforehand.
 */
#include <gmock/gmock.h>

#include "server/match/Matchmaker.h"
#include "support/StillClock.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Server;
using Role = Matchmaker::Role;

const std::string kAnn = "100000000001";
const std::string kBob = "100000000002";
const std::string kEve = "100000000003";

class MatchmakerTest : public Test {
 protected:
  MatchmakerTest() {
    for (const std::string& user : {kAnn, kBob, kEve}) matchmaker_.BeginSearch(user);
  }
  Matchmaker::Match Enter(const std::string& user) { return matchmaker_.Enter(user, MatchMode::Duel); }

  // Stays declared before the matchmaker, whose initializer takes its reading, since members are
  // built in this order.
  StillClock clock_;
  Matchmaker matchmaker_{clock_.Reading()};
};

TEST_F(MatchmakerTest, AnOfferOpensWhenItsHostComesAndGoesToTheFirstGuestWhoComes) {
  const std::string id = Enter(kAnn).id;
  // Ann has not come yet, so Bob becomes a host himself instead of her guest.
  EXPECT_EQ(Enter(kBob).host, kBob);
  matchmaker_.Come(id, kAnn);
  EXPECT_EQ(Enter(kBob).id, id);
  EXPECT_EQ(Enter(kEve).id, id);
  // Eve searching again gives up her own place alone, and Bob keeps his.
  EXPECT_EQ(Enter(kEve).id, id);
  EXPECT_EQ(matchmaker_.RoleOf(id, kBob), Role::Guest);

  matchmaker_.Come(id, kEve);
  EXPECT_EQ(matchmaker_.RoleOf(id, kEve), Role::Guest);
  EXPECT_EQ(matchmaker_.RoleOf(id, kBob), std::nullopt);
  EXPECT_EQ(Enter(kBob).host, kBob);
  // Ann's next search leaves the match that Eve took to its room.
  Enter(kAnn);
  EXPECT_EQ(matchmaker_.RoleOf(id, kAnn), Role::Host);
}

TEST_F(MatchmakerTest, APlaceLastsUntilItsGuestGivesItUpOrItsTimeIsOver) {
  const std::function<void(const std::string&)> endings[] = {
      [&](const std::string& id) { matchmaker_.Withdraw(id, kBob); },
      [&](const std::string&) { matchmaker_.EndSearch(kBob), matchmaker_.BeginSearch(kBob); },
      [&](const std::string&) { clock_.Advance(std::chrono::seconds(1)); },
  };
  for (const auto& end : endings) {
    const std::string id = Enter(kAnn).id;
    matchmaker_.Come(id, kAnn);
    ASSERT_EQ(Enter(kBob).id, id);
    // Exactly the offer's life: the place still holds at this limit, and the third ending's extra
    // second ends it.
    clock_.Advance(Matchmaker::kOfferLife);
    // The pointer difference prints which ending failed, 0 to 2.
    EXPECT_EQ(matchmaker_.RoleOf(id, kBob), Role::Guest) << &end - endings;
    end(id);
    EXPECT_EQ(matchmaker_.RoleOf(id, kBob), std::nullopt) << &end - endings;
  }
}

}  // namespace
}  // namespace Testing
