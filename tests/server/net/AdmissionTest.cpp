/*
 * Tests the rule by which a server takes a new link in, turns it away or names an older link to
 * make way. Each test fills an `Admission` through `Hold`, which also writes down how ready each
 * link is to go, then calls `Consider` and checks the verdict and which links were asked about. A
 * verdict only names a link: nothing leaves until `Remove` is called, so a test can put the same
 * question again after changing one standing or the clock. What does carry over between questions
 * is when an origin last took a place in use.
 */
#include <map>
#include <optional>

#include <asio/ip/address.hpp>
#include <gmock/gmock.h>

#include "server/net/Admission.h"

namespace Testing {
namespace {

using namespace testing;
using Server::Admission;
using Standing = Admission::Standing;

// An IPv6 address counts by its first 64 bits, so the two addresses below under `2001:db8:1:2`
// share one origin, while `2001:db8:1:3::1` has another.
TEST(Admission, CountsAnIPv6AddressByItsNetworkAndAMappedIPv4AddressAsItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"192.0.2.7", "192.0.2.7"},
      {"::ffff:192.0.2.7", "192.0.2.7"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
  };
  for (const auto& [address, origin] : cases) EXPECT_EQ(Server::OriginOf(asio::ip::make_address(address)), origin);
}

/// An admission whose links stand as the test says, one in `kStays` if it must not make way.
class AdmissionTest : public Test {
 protected:
  static constexpr std::optional<Standing> kStays = std::nullopt;
  static constexpr Standing kIdle = Admission::kReadiest;
  // A link of rank 1 goes after an idle one and before one of rank 2.
  static constexpr Standing kBusy{.rank = 1};

  // Ids count up from zero in each test, so a lower id is an older link and a test may name links
  // by plain numbers. The standing is written down first, since `Consider` looks it up with `at`,
  // which throws on an unknown id.
  Admission::LinkId Hold(const std::string& origin, std::optional<Standing> standing) {
    const Admission::LinkId link = next_++;
    standings_[link] = standing;
    admission_.Add(link, origin);
    return link;
  }
  void Hold(int count, const std::string& origin, std::optional<Standing> standing) {
    for (int i = 0; i < count; ++i) Hold(origin, standing);
  }

  // `asked_` starts empty for each question and keeps the order in which links were looked at, so
  // a test can check whom the admission left alone as well as whom it chose.
  Admission::Verdict Consider(const std::string& origin, std::optional<Standing> newcomer = std::nullopt) {
    asked_.clear();
    return admission_.Consider(
        origin,
        [this](Admission::LinkId link) {
          asked_.push_back(link);
          return standings_.at(link);
        },
        newcomer);
  }

  std::chrono::steady_clock::time_point now_;
  // The clock is the test's own `now_`, so time passes only when a test moves it. With 8 places
  // and 5 for an origin, one origin can reach its cap while the server still has room.
  Admission admission_{{.links = 8, .linksPerOrigin = 5}, [this] { return now_; }};
  std::map<Admission::LinkId, std::optional<Standing>> standings_;
  std::vector<Admission::LinkId> asked_;
  Admission::LinkId next_ = 0;
};

TEST_F(AdmissionTest, AtItsOriginsCapANewcomerTakesTheReadiestPlaceOfItsOwn) {
  Hold("a", kStays);
  const Admission::LinkId younger = Hold("a", Standing{.rank = 1, .since = 5});
  const Admission::LinkId busy = Hold("a", kBusy);
  const Admission::LinkId idle = Hold("a", kIdle);
  Hold("a", kStays);
  Hold(2, "b", kIdle);

  EXPECT_THAT(Consider("a").makingWay, Optional(idle));
  // Ids 0 to 4 belong to "a" and 5 and 6 to "b": the idle links of another origin are no way out
  // of one's own cap.
  EXPECT_THAT(asked_, Each(Lt(5)));
  standings_[idle] = kStays;
  // Of two links of rank 1 the one with the lower `since` goes first, though it was added later:
  // id 2 before id 1.
  EXPECT_THAT(Consider("a").makingWay, Optional(busy));
  standings_[busy] = kStays;
  EXPECT_THAT(Consider("a").makingWay, Optional(younger));
  standings_[younger] = kStays;
  EXPECT_FALSE(Consider("a").admitted);

  // Seven of eight places are taken and "b" holds two of its five, so nobody has to leave.
  const Admission::Verdict below = Consider("b");
  EXPECT_TRUE(below.admitted);
  EXPECT_EQ(below.makingWay, std::nullopt);
  admission_.Remove(idle);
  EXPECT_EQ(admission_.LinksOf("a"), 4);
  EXPECT_EQ(Consider("a").makingWay, std::nullopt);
}

TEST_F(AdmissionTest, OfLinksThatAreAsReadyTheOldestMakesWay) {
  Hold("a", kStays);
  const Admission::LinkId oldest = Hold("a", kBusy);
  Hold(3, "a", kBusy);
  EXPECT_THAT(Consider("a").makingWay, Optional(oldest));
}

TEST_F(AdmissionTest, AnOriginIsForgottenWithItsLastLink) {
  const Admission::LinkId first = Hold("a", kIdle);
  const Admission::LinkId last = Hold("a", kIdle);
  Hold("b", kIdle);
  admission_.Remove(first);
  EXPECT_EQ(admission_.OriginCount(), 2);
  admission_.Remove(last);
  // Removing a link a second time must change nothing, or the count of "b" would suffer.
  admission_.Remove(last);
  EXPECT_EQ(admission_.OriginCount(), 1);
  EXPECT_EQ(admission_.Links(), 1);
}

TEST_F(AdmissionTest, AtTheServersCapTheOriginThatHoldsTheMostMakesWay) {
  // A client that holds one link, with its request under way, and a crowd from two addresses.
  const Admission::LinkId player = Hold("p", kBusy);
  // The shares are now one for "p", four for "x" (ids 1 to 4) and three for "y" (ids 5 to 7).
  Hold(4, "x", kIdle);
  const Admission::LinkId crowd = Hold("y", kIdle);
  Hold(2, "y", kIdle);
  ASSERT_EQ(admission_.Links(), 8);

  for (const std::string newcomer : {"x", "y", "z", "p"}) {
    const Admission::Verdict verdict = Consider(newcomer);
    EXPECT_TRUE(verdict.admitted) << newcomer;
    EXPECT_THAT(verdict.makingWay, Optional(Lt(crowd))) << newcomer;
    EXPECT_THAT(asked_, Not(Contains(player))) << newcomer;
  }

  // Never from one that holds fewer than the newcomer, even when nothing else may go; one that holds as many may.
  for (Admission::LinkId link = player + 1; link < next_; ++link) standings_[link] = kStays;
  EXPECT_FALSE(Consider("y").admitted);
  EXPECT_THAT(asked_, Not(Contains(player)));
  // With its new link "z" would hold one, as many as "p", so the player may be asked. "y" already
  // holds three and may not reach for it.
  EXPECT_THAT(Consider("z").makingWay, Optional(player));
}

TEST_F(AdmissionTest, OfOriginsThatHoldAsManyTheReadiestLinkOfAllMakesWayHoweverTheyAreSpelled) {
  struct Case {
    const char* name;
    std::vector<std::optional<Standing>> first;
    std::vector<std::optional<Standing>> second;
    /// Of the eight links, the first's before the second's.
    Admission::LinkId makingWay;
  };
  const Case cases[] = {
      {"four busy, then four idle", {kBusy, kBusy, kBusy, kBusy}, {kIdle, kIdle, kIdle, kIdle}, 4},
      {"four idle, then four busy", {kIdle, kIdle, kIdle, kIdle}, {kBusy, kBusy, kBusy, kBusy}, 0},
      {"the idle among the busy", {kBusy, kStays, kBusy, kBusy}, {kBusy, kStays, kIdle, kBusy}, 6},
      {"the older of equals",
       {kStays, kStays, Standing{.rank = 1, .since = 3}, kBusy},
       {kStays, kBusy, kBusy, kBusy},
       3},
  };
  // Each pair is tried both ways round, so a choice that leaned on the order of the names would
  // fail in one of them.
  const std::pair<std::string, std::string> spellings[] = {
      {"a", "b"}, {"b", "a"}, {"127.0.0.1", "127.9.9.9"}, {"127.9.9.9", "127.0.0.1"}};
  for (const Case& each : cases) {
    for (const auto& [first, second] : spellings) {
      // A fresh admission forgets the links of the last round, but `next_` runs on, so the
      // expected id is counted from `start`.
      admission_ = Admission({.links = 8, .linksPerOrigin = 5});
      const Admission::LinkId start = next_;
      for (const auto& standing : each.first) Hold(first, standing);
      for (const auto& standing : each.second) Hold(second, standing);
      EXPECT_THAT(Consider("z").makingWay, Optional(start + each.makingWay)) << each.name << ", " << first;
    }
  }
}

TEST_F(AdmissionTest, WhereTheSharesAreEvenANewcomerTakesAPlaceInUseOnlySoOftenAndTheNewest) {
  // One link to each origin, all in use, and the newest from an origin spelled first.
  for (const char* origin : {"m", "q", "127.9.9.9", "x", "b", "k", "127.0.0.2"}) Hold(origin, kBusy);
  const Admission::LinkId newest = Hold("127.0.0.1", kBusy);
  ASSERT_EQ(admission_.Links(), 8);

  // Between equal shares the newest link in use goes, unlike at an origin's own cap, where the
  // oldest does.
  EXPECT_THAT(Consider("z").makingWay, Optional(newest));
  // The same origin may not take another place in use for a while, but one that nobody uses at any time.
  EXPECT_FALSE(Consider("z").admitted);
  const Admission::LinkId idle = 2;
  standings_[idle] = kIdle;
  EXPECT_THAT(Consider("z").makingWay, Optional(idle));
  standings_[idle] = kBusy;
  // The wait belongs to the origin that took a place: "y" has taken none yet and is served at
  // once.
  EXPECT_THAT(Consider("y").makingWay, Optional(newest));
  now_ += Admission::kSwapGap;
  EXPECT_THAT(Consider("z").makingWay, Optional(newest));
}

TEST_F(AdmissionTest, WhereTheSharesAreEvenTheOldestPlaceThatNobodyUsesGoesFirstWhoeverComes) {
  const std::optional<Standing> newcomers[] = {std::nullopt, kBusy, Standing{.rank = 2}};
  for (const std::optional<Standing>& newcomer : newcomers) {
    admission_ = Admission({.links = 8, .linksPerOrigin = 5}, [this] { return now_; });
    const Admission::LinkId start = next_;
    // The younger idle one from an origin spelled first.
    for (const char* origin : {"m", "q", "x", "b", "k", "a", "127.0.0.2", "127.0.0.1"}) Hold(origin, kBusy);
    standings_[start + 2] = kIdle;
    standings_[start + 5] = kIdle;
    for (const char* origin : {"z", "y"}) {
      EXPECT_THAT(Consider(origin, newcomer).makingWay, Optional(start + 2)) << (newcomer ? newcomer->rank : -1);
      // Looked for from the oldest, and no further: each look may cost the server a call to the system.
      EXPECT_THAT(asked_, ElementsAre(start, start + 1, start + 2));
    }
  }
}

TEST_F(AdmissionTest, WhereTheSharesAreEvenANewcomerTakesWhatStandsBelowItAtAnyTimeAndNeverWhatStandsAbove) {
  const Standing partial = kBusy;
  const Standing whole{.rank = 2};
  for (const char* origin : {"m", "q", "x", "b", "k", "a", "127.0.0.2", "127.0.0.1"}) Hold(origin, whole);
  standings_[1] = partial;
  standings_[3] = partial;

  // The oldest below, as often as newcomers come, and the newest of its own standing only once a while.
  EXPECT_THAT(Consider("z", whole).makingWay, Optional(1));
  EXPECT_THAT(Consider("z", whole).makingWay, Optional(1));
  EXPECT_THAT(Consider("y", partial).makingWay, Optional(3));
  EXPECT_FALSE(Consider("y", partial).admitted);

  standings_[1] = whole;
  standings_[3] = whole;
  // Every link now stands above a partial newcomer, so "w" is refused although it has taken
  // nothing before.
  EXPECT_FALSE(Consider("w", partial).admitted);
  // The two places that "z" took from below did not start its wait, so it may still take one of
  // its own standing, the newest, id 7.
  EXPECT_THAT(Consider("z", whole).makingWay, Optional(7));
  EXPECT_FALSE(Consider("z", whole).admitted);
  now_ += Admission::kSwapGap;
  // The wait of "y" is over by now, so this refusal comes from its standing alone.
  EXPECT_FALSE(Consider("y", partial).admitted);
  EXPECT_THAT(Consider("z", whole).makingWay, Optional(7));
}

}  // namespace
}  // namespace Testing
