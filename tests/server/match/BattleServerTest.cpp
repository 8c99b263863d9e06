#include <array>
#include <deque>
#include <optional>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "server/Prompt.h"
#include "server/match/BattleServer.h"
#include "server/match/Matchmaker.h"
#include "server/match/Rooms.h"
#include "support/QuietCrowd.h"
#include "support/StillClock.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Server;

const std::string kAnn = "100000000001";
const std::string kBob = "100000000002";
const std::string kEve = "100000000003";

/// A visitor that keeps what it is told.
struct Ear : Visitor {
  explicit Ear(std::string origin = {}) : Visitor(std::move(origin)) {}
  void Write(std::string_view bytes) override { heard += bytes; }
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

class RoomsTest : public Test {
 protected:
  /// Byte by byte, as TCP may cut a message anywhere.
  void Say(Ear& ear, std::string_view bytes) {
    for (const char& byte : bytes) ASSERT_TRUE(rooms_.Hear(ear, {&byte, 1}));
  }

  Matchmaker::Match Search(Ear& ear, const std::string& user, MatchMode mode = MatchMode::Duel) {
    Say(ear, user);
    EXPECT_THAT(ear.Take(), MatchesRegex(",0,[^@]*@"));
    return matchmaker_.Enter(user, mode);
  }
  /// As a host does, so that its offer is open.
  Matchmaker::Match Host(Ear& ear, const std::string& user, MatchMode mode = MatchMode::Duel) {
    Matchmaker::Match match = Search(ear, user, mode);
    Say(ear, ",1," + match.id + "@");
    return match;
  }

  StillClock clock_;
  Matchmaker matchmaker_{clock_.Reading()};
  Rooms rooms_{matchmaker_};
  Ear ann_, bob_, eve_;
};

TEST_F(RoomsTest, TheHostHearsOfItsGuestAndAllThatItSaid) {
  const std::string join = ",1," + Host(ann_, kAnn).id + "@";
  EXPECT_EQ(Search(bob_, kBob).host, kAnn);
  Say(bob_, join + ",9,{\n b1\n}@,9,b2@");
  Say(ann_, ",9,a1@,quit@,quit@,9,a2@");
  Say(bob_, ",9,b3@");

  EXPECT_EQ(ann_.Take(), ",1," + kBob + "@,9,{\n b1\n}@,9,b2@");
  EXPECT_EQ(bob_.Take(), ",9,a1@");
}

TEST_F(RoomsTest, ARoomAdmitsOnlyItsTwoAndAFalseLoginEndsNothing) {
  const std::string join = ",1," + Host(ann_, kAnn).id + "@";
  ASSERT_TRUE(rooms_.Hear(eve_, kEve + join + ",9,x@" + kAnn + join + ",9,y@,quit@"));
  eve_.Take();

  EXPECT_EQ(Search(bob_, kBob).host, kAnn);
  Say(bob_, join + ",9,b@");
  EXPECT_EQ(ann_.Take(), ",1," + kBob + "@,9,b@");
  EXPECT_EQ(Search(eve_, kEve).host, kEve);
}

TEST_F(RoomsTest, ASearchThatIsOverLeavesNothingToJoin) {
  const std::function<void(const Matchmaker::Match&)> endings[] = {
      [&](const auto&) { Say(ann_, ",quit@"); },
      [&](const auto&) { rooms_.Leave(ann_); },
      [&](const auto&) { Search(ann_, kAnn, MatchMode::Coop); },
      [&](const auto&) { Say(ann_, ",quit@"), matchmaker_.Enter(kAnn, MatchMode::Duel); },
      [&](const auto& match) { matchmaker_.Withdraw(match.id, kAnn); },
      [&](const auto&) { clock_.Advance(Matchmaker::kOfferLife + std::chrono::seconds(1)); },
  };
  for (const auto& end : endings) {
    end(Host(ann_, kAnn));
    EXPECT_EQ(Search(bob_, kBob).host, kBob) << &end - endings;
    Say(bob_, ",quit@");
  }
  // Nor does a host who never comes.
  Search(ann_, kAnn);
  EXPECT_EQ(Search(bob_, kBob).host, kBob);
}

/// A game keeps its link between searches, and a battle with the computer writes its packets on it too. Its next
/// search waits as any other: what the link said before that search is not held against it.
TEST_F(RoomsTest, ANewSearchWaitsWhateverItsLinkSaidBeforeIt) {
  Search(ann_, kAnn);
  Say(ann_, ",quit@,9,{\n \"cmd\": 102\n}@");
  ASSERT_TRUE(ann_.HasSpokenOutOfTurn());
  Search(ann_, kAnn);
  EXPECT_TRUE(ann_.IsWaiting());
  EXPECT_FALSE(ann_.HasSpokenOutOfTurn());
  // A second login within the search is none of a search's.
  Say(ann_, kAnn);
  EXPECT_TRUE(ann_.HasSpokenOutOfTurn());
  EXPECT_FALSE(ann_.IsWaiting());
}

TEST(Rooms, AnAccountOrAnAddressSitsInAFewRoomsAtMost) {
  Matchmaker matchmaker;
  Rooms rooms(matchmaker, {.seatsPerAccount = 2, .seatsFromOneAddress = 3});
  std::deque<Ear> ears;
  const auto bothSit = [&](const std::string& host, const char* hostFrom, const std::string& guest, const char* from) {
    Ear& one = ears.emplace_back(hostFrom);
    Ear& other = ears.emplace_back(from);
    EXPECT_TRUE(rooms.Hear(one, host) && rooms.Hear(other, guest));
    const std::string join = ",1," + matchmaker.Enter(host, MatchMode::Duel).id + "@";
    EXPECT_TRUE(rooms.Hear(one, join));
    matchmaker.Enter(guest, MatchMode::Duel);
    EXPECT_TRUE(rooms.Hear(other, join));
    return one.IsSeated() && other.IsSeated();
  };
  EXPECT_TRUE(bothSit(kAnn, "a", kBob, "b"));
  EXPECT_TRUE(bothSit(kAnn, "a", kBob, "b"));
  EXPECT_FALSE(bothSit(kAnn, "c", kEve, "d"));
  for (int room = 1; room <= 4; ++room) {
    const std::string from = fmt::format("f{}", room);
    EXPECT_EQ(bothSit(fmt::format("2000000000{:02}", room), "e", fmt::format("3000000000{:02}", room), from.c_str()),
              room <= 3)
        << room;
  }
  // A seat that is left is free again.
  rooms.Leave(ears.front());
  EXPECT_TRUE(bothSit(kAnn, "a", kEve, "d"));
}

/// Waits, within bounds, until the server has acted on the first `said` bytes of the link, so that the test may move
/// its clock on. Links from two addresses may have the same port.
bool IsHeard(const BattleServer& server, const Wire& wire, size_t said) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  getsockname(wire.Number(), reinterpret_cast<sockaddr*>(&local), &size);
  std::array<char, INET_ADDRSTRLEN> address{};
  inet_ntop(AF_INET, &local.sin_addr, address.data(), address.size());
  const auto end = std::chrono::steady_clock::now() + kPrompt;
  while (!server.AnswerLength(address.data(), ntohs(local.sin_port), said)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

/// Ann and Bob, seated in a duel, on a server whose clock stands still until the test moves it.
class BattleServerTest : public Test {
 protected:
  explicit BattleServerTest(const BattleLimits& limits = {})
      : server_(matchmaker_, "127.0.0.1", 0, limits, clock_.Reading()) {
    Seat(ann_, kAnn, bob_, kBob);
  }

  /// Two players who search at once, as the game does it.
  void Seat(Wire& host, const std::string& hostId, Wire& guest, const std::string& guestId) {
    host.Write(hostId);
    guest.Write(guestId);
    EXPECT_EQ(host.ReadMessage(), ",0,welcome@");
    EXPECT_EQ(guest.ReadMessage(), ",0,welcome@");
    const std::string join = ",1," + matchmaker_.Enter(hostId, MatchMode::Duel).id + "@";
    host.Write(join);
    // A guest is sent only to a host who has come.
    EXPECT_TRUE(IsHeard(server_, host, hostId.size() + join.size()));
    matchmaker_.Enter(guestId, MatchMode::Duel);
    guest.Write(join);
    EXPECT_EQ(host.ReadMessage(), ",1," + guestId + "@");
  }

  static void ExpectTheMatchGoesOn(Wire& one, Wire& other) {
    one.Write(",9,ping@");
    EXPECT_EQ(other.ReadMessage(), ",9,ping@");
    other.Write(",9,pong@");
    EXPECT_EQ(one.ReadMessage(), ",9,pong@");
  }
  void ExpectTheMatchGoesOn() { ExpectTheMatchGoesOn(ann_, bob_); }

  StillClock clock_;
  Matchmaker matchmaker_;
  BattleServer server_;
  Wire ann_{server_.Port(), "127.0.0.1", kPrompt};
  Wire bob_{server_.Port(), "127.0.0.1", kPrompt};
  QuietCrowd crowd_{server_.Port()};
};

TEST_F(BattleServerTest, AClientThatMisbehavesIsDroppedAndHarmsNobody) {
  for (const std::string& junk :
       {std::string("GET / HTTP/1.1\r\n\r\n"), kEve + ",7,what@", ",9," + std::string(9000, 'x')}) {
    Wire eve(server_.Port());
    eve.Write(junk);
    eve.AwaitClose();
    ExpectTheMatchGoesOn();
  }
  Wire flooder(server_.Port());
  for (int packets = 0; flooder.Write(",9," + std::string(8000, 'x') + "@"); ++packets) ASSERT_LT(packets, 100'000);
  ExpectTheMatchGoesOn();
}

TEST_F(BattleServerTest, SeededJunkHarmsNobody) {
  const std::string own = matchmaker_.Enter(kEve, MatchMode::Coop).id;
  const std::string pieces[] = {kAnn,  kBob, kEve, ",1," + own + "@", ",1,@", ",9,{}@", ",quit@", ",9,",
                                ",1,", ",",  "@"};
  std::mt19937 random(8);
  for (int link = 0; link < 300; ++link) {
    Wire eve(server_.Port());
    for (int i = 0; i < 12; ++i) {
      std::string piece = pieces[random() % std::size(pieces)];
      if (random() % 12 == 0) piece[random() % piece.size()] = static_cast<char>(random());
      eve.Write(piece);
    }
    if (link % 20 == 0) ExpectTheMatchGoesOn();
  }
  ExpectTheMatchGoesOn();
}

TEST(BattleServer, ALinkThatSaysNothingOrStopsInMidMessageIsDropped) {
  StillClock clock;
  Matchmaker matchmaker;
  const std::chrono::milliseconds patience = BattleLimits().patience;
  const BattleServer server(matchmaker, "127.0.0.1", 0, {}, clock.Reading());
  const std::vector<std::vector<std::string>> talks = {{}, {"1000"}, {kEve + ",9,{"}, {kEve, ",9,{"}};
  for (const auto& writes : talks) {
    Wire eve(server.Port(), "127.0.0.1", kPrompt);
    size_t said = 0;
    for (const std::string& bytes : writes) {
      eve.Write(bytes);
      said += bytes.size();
      if (bytes == kEve) {  // and it waits for its next message longer than a message may take
        EXPECT_EQ(eve.ReadMessage(), ",0,welcome@");
        clock.Advance(2 * patience);
      }
    }
    ASSERT_TRUE(IsHeard(server, eve, said));
    clock.Advance(patience);
    EXPECT_NO_THROW(eve.AwaitClose());
  }
  EXPECT_THAT([&] { BattleServer(matchmaker, "127.0.0.1", server.Port()); },
              ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(server.Port()))));
}

TEST_F(BattleServerTest, QuietLinksAreDroppedUnlessTheirMatchGoesOnWhichNeedsOnlyOneWhoTalks) {
  const std::chrono::milliseconds silence = BattleLimits().silence;
  crowd_.Join(20, "127.0.0.2");
  Wire carol(server_.Port(), "127.0.0.1", kPrompt);
  Wire dave(server_.Port(), "127.0.0.1", kPrompt);
  Seat(carol, "100000000004", dave, "100000000005");

  // Three silences, a fifth at a time, with a ping from Ann in each.
  for (int fifth = 0; fifth < 15; ++fifth) {
    ann_.Write(",9,ping@");
    EXPECT_EQ(bob_.ReadMessage(), ",9,ping@");
    clock_.Advance(silence / 5);
  }
  for (Wire* link : {&carol, &dave}) EXPECT_NO_THROW(link->AwaitClose());
  EXPECT_EQ(crowd_.Answered(), 0);
  ExpectTheMatchGoesOn();
  clock_.Advance(silence);
  for (Wire* link : {&ann_, &bob_}) EXPECT_NO_THROW(link->AwaitClose());
}

/// Enough for 600 links at both ends.
constexpr size_t kFloodFiles = 2000;

TEST_F(BattleServerTest, AFloodFromOneAddressHasOnlyItsShare) {
  if (!AllowOpenFiles(kFloodFiles)) GTEST_SKIP() << "the system allows too few open files for a flood";
  Wire carol(server_.Port(), "127.0.0.1", kPrompt);
  carol.Write("100000000004");
  crowd_.Join(600, "127.0.0.2");

  ExpectTheMatchGoesOn();
  EXPECT_EQ(carol.ReadMessage(), ",0,welcome@");
  carol.Write("100000000004");
  EXPECT_EQ(carol.ReadMessage(), ",0,welcome@");
  EXPECT_EQ(crowd_.Answered(), BattleLimits().linksFromOneAddress);
}

TEST_F(BattleServerTest, AFullServerMakesRoomForPlayersAndNeverFromTheSeated) {
  if (!AllowOpenFiles(kFloodFiles)) GTEST_SKIP() << "the system allows too few open files for a flood";
  for (int address = 10; address < 30; ++address) crowd_.Join(30, fmt::format("127.0.0.{}", address).c_str());

  Wire carol(server_.Port(), "127.0.0.1", kPrompt);
  Wire dave(server_.Port(), "127.0.0.1", kPrompt);
  Seat(carol, "100000000004", dave, "100000000005");
  ExpectTheMatchGoesOn(carol, dave);
  ExpectTheMatchGoesOn();
  EXPECT_EQ(crowd_.Answered(), BattleLimits().links - 4);
}

TEST(BattleServer, ADualStackServerCountsEachIPv4AddressOnItsOwn) {
  if (!AllowOpenFiles(kFloodFiles)) GTEST_SKIP() << "the system allows too few open files for a flood";
  Matchmaker matchmaker;
  std::optional<BattleServer> server;
  try {
    server.emplace(matchmaker, "::", 0);
  } catch (const std::runtime_error& failure) {
    GTEST_SKIP() << failure.what();
  }
  Wire carol(server->Port(), "127.0.0.1", kPrompt);
  carol.Write(kAnn);
  QuietCrowd crowd(server->Port());
  crowd.Join(100, "127.0.0.2");

  EXPECT_EQ(carol.ReadMessage(), ",0,welcome@");
  carol.Write(kAnn);
  EXPECT_EQ(carol.ReadMessage(), ",0,welcome@");
  EXPECT_EQ(crowd.Answered(), BattleLimits().linksFromOneAddress);
}

class SmallServerTest : public BattleServerTest {
 protected:
  SmallServerTest() : BattleServerTest({.links = 4}) {}
};

TEST_F(SmallServerTest, TurnsAwayANewcomerOnlyWhenEveryPlaceBelongsToAMatch) {
  crowd_.Join(2, "127.0.0.2");
  // From the crowd's own address, whose links make way among themselves.
  Wire carol(server_.Port(), "127.0.0.2", kPrompt);
  Wire dave(server_.Port(), "127.0.0.2", kPrompt);
  Seat(carol, "100000000004", dave, "100000000005");
  EXPECT_EQ(crowd_.Answered(), 0);

  Wire eve(server_.Port());
  eve.Write(kEve);
  EXPECT_EQ(eve.ReadMessage(), "");
  ExpectTheMatchGoesOn(carol, dave);
  ExpectTheMatchGoesOn();
}

/// Outside a match a link may write what searches write, at once and then a little each second. One that writes more
/// goes, and for a minute its address's new links may write no more than a search before they go too, unheard.
TEST(BattleServer, ALinkOutsideAMatchWritesNoMoreThanItsSearchesNeed) {
  StillClock clock;
  Matchmaker matchmaker;
  const BattleLimits limits;
  const BattleServer server(matchmaker, "127.0.0.1", 0, limits, clock.Reading());
  const std::string search = kAnn + ",quit@";
  const auto searches = [&](size_t count) {
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes += search;
    return bytes;
  };
  const auto expectWelcomes = [](Wire& wire, size_t count) {
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(wire.ReadMessage(), ",0,welcome@") << i;
  };

  Wire eager(server.Port(), "127.0.0.7", kPrompt);
  const size_t atOnce = limits.unseatedBytes / search.size();
  eager.Write(searches(atOnce));
  expectWelcomes(eager, atOnce);
  clock.Advance(std::chrono::seconds(1));
  const size_t inASecond = limits.unseatedBytesASecond / search.size();
  eager.Write(searches(inASecond));
  expectWelcomes(eager, inASecond);
  eager.Write(searches(2));
  EXPECT_NO_THROW(eager.AwaitClose());

  // More than a flooded address's new link may write, and far less than another may.
  const size_t some = limits.floodedBytes / search.size() + 1;
  const auto writeSome = [&](const char* from, bool isHeard) {
    Wire next(server.Port(), from, kPrompt);
    next.Write(searches(some));
    if (isHeard) {
      expectWelcomes(next, some);
    } else {
      EXPECT_EQ(next.ReadMessage(), "");
    }
  };
  writeSome("127.0.0.7", false);
  writeSome("127.0.0.8", true);
  clock.Advance(limits.floodMemory);
  writeSome("127.0.0.7", true);
}

/// A link that says what no search says, or has ended its search, makes way before one that has logged in and waits
/// for its match, or has only just come, however long that one has been quiet: at its address's cap, and where the
/// shares are even, whatever the gap between swaps, the link that spoke out of turn.
TEST(BattleServer, ALinkThatSpeaksOutOfTurnOrIsBetweenSearchesMakesWayBeforeASearchThatWaits) {
  struct Case {
    const char* name;
    BattleLimits limits;
    const char* chatterFrom;
    const char* waiterFrom;
    const char* newcomerFrom;
    std::string outOfTurn;
    /// Or only once the newcomer has come, as a game whose login the server has not yet read.
    bool waiterLogsInFirst = true;
  };
  const Case cases[] = {
      {"at its address's cap", {.linksFromOneAddress = 2}, "127.0.0.7", "127.0.0.7", "127.0.0.7", kAnn},
      {"at even shares", {.links = 2}, "127.0.0.8", "127.0.0.9", "127.0.0.10", ",9,hello@"},
      {"between two searches", {.linksFromOneAddress = 2}, "127.0.0.7", "127.0.0.7", "127.0.0.7", ",quit@"},
      {"beside a new link", {.linksFromOneAddress = 2}, "127.0.0.7", "127.0.0.7", "127.0.0.7", ",quit@", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    StillClock clock;
    Matchmaker matchmaker;
    const BattleServer server(matchmaker, "127.0.0.1", 0, each.limits, clock.Reading());
    // It comes first, so that it is the older where the newest would make way.
    Wire chatter(server.Port(), each.chatterFrom, kPrompt);
    chatter.Write(kAnn);
    ASSERT_EQ(chatter.ReadMessage(), ",0,welcome@");
    Wire waiter(server.Port(), each.waiterFrom, kPrompt);
    if (each.waiterLogsInFirst) {
      waiter.Write(kBob);
      ASSERT_EQ(waiter.ReadMessage(), ",0,welcome@");
    }
    // Within the new link's grace, however late the server took it in.
    clock.Advance(BattleLimits{}.loginGrace / 2);
    chatter.Write(each.outOfTurn);
    ASSERT_TRUE(IsHeard(server, chatter, kAnn.size() + each.outOfTurn.size()));

    Wire newcomer(server.Port(), each.newcomerFrom, kPrompt);
    newcomer.Write(kEve);
    EXPECT_EQ(newcomer.ReadMessage(), ",0,welcome@");
    EXPECT_NO_THROW(chatter.AwaitClose());
    // As the game searches again.
    waiter.Write(each.waiterLogsInFirst ? ",quit@" + kBob : kBob);
    EXPECT_EQ(waiter.ReadMessage(), ",0,welcome@");
  }
}

/// Where the shares are even and no link spoke out of turn, a newcomer takes no link in use, not even one whose login
/// is still unread: it waits, unread, for the next place that frees, after those that came before it, and is turned
/// away once a patience has passed, or at once beside another from its address or as many as may wait.
TEST(BattleServer, ANewcomerAtEvenSharesWaitsInTurnForThePlaceThatFrees) {
  StillClock clock;
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0, {.links = 2, .waitingLinks = 3}, clock.Reading());
  Wire ann(server.Port(), "127.0.0.2", kPrompt);
  ann.Write(kAnn);
  ASSERT_EQ(ann.ReadMessage(), ",0,welcome@");
  // A game whose login has not come yet.
  std::optional<Wire> bob(std::in_place, server.Port(), "127.0.0.3", kPrompt);

  Wire carol(server.Port(), "127.0.0.4", kPrompt);
  Wire dave(server.Port(), "127.0.0.5", kPrompt);
  carol.Write(kEve);
  dave.Write("100000000004");
  const auto expectTurnedAway = [&](const char* from) {
    Wire turnedAway(server.Port(), from, kPrompt);
    EXPECT_NO_THROW(turnedAway.AwaitClose()) << from;
  };
  expectTurnedAway("127.0.0.4");
  Wire erin(server.Port(), "127.0.0.6", kPrompt);
  erin.Write("100000000005");
  expectTurnedAway("127.0.0.7");
  bob->Write(kBob);
  EXPECT_EQ(bob->ReadMessage(), ",0,welcome@");

  ann.Write(",9,hello@");
  EXPECT_EQ(carol.ReadMessage(), ",0,welcome@");
  EXPECT_NO_THROW(ann.AwaitClose());
  bob.reset();
  EXPECT_EQ(dave.ReadMessage(), ",0,welcome@");

  clock.Advance(BattleLimits{}.patience);
  EXPECT_NO_THROW(erin.AwaitClose());
  for (Wire* player : {&carol, &dave}) {
    player->Write(",quit@" + kEve);
    EXPECT_EQ(player->ReadMessage(), ",0,welcome@");
  }
}

/// A game that connects again from its address takes the place of its own old link at once, even while a stranger
/// waits for a place that frees: that place was never the stranger's to take.
TEST(BattleServer, AGameThatConnectsAgainDoesNotWaitBehindAStranger) {
  StillClock clock;
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0, {.links = 2}, clock.Reading());
  Wire ann(server.Port(), "127.0.0.2", kPrompt);
  Wire bob(server.Port(), "127.0.0.3", kPrompt);
  for (auto [wire, user] : {std::pair{&ann, kAnn}, std::pair{&bob, kBob}}) {
    wire->Write(user);
    ASSERT_EQ(wire->ReadMessage(), ",0,welcome@");
  }
  Wire stranger(server.Port(), "127.0.0.4", kPrompt);
  stranger.Write(kEve);
  {
    // Turned away beside the stranger from its address: so the stranger waits.
    Wire second(server.Port(), "127.0.0.4", kPrompt);
    ASSERT_NO_THROW(second.AwaitClose());
  }

  Wire bobAgain(server.Port(), "127.0.0.3", kPrompt);
  bobAgain.Write(kBob);
  EXPECT_EQ(bobAgain.ReadMessage(), ",0,welcome@");
  EXPECT_NO_THROW(bob.AwaitClose());
}

/// A new link that says nothing whole within its grace is no game whose login is on its way, and makes way for one
/// that waits.
TEST(BattleServer, ANewLinkSilentPastItsGraceMakesWayForOneThatWaits) {
  StillClock clock;
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0, {.links = 1}, clock.Reading());
  Wire silent(server.Port(), "127.0.0.2", kPrompt);
  silent.Write("1000");
  ASSERT_TRUE(IsHeard(server, silent, 4));
  Wire newcomer(server.Port(), "127.0.0.3", kPrompt);
  newcomer.Write(kAnn);
  {
    // Turned away beside the newcomer from its address: so the newcomer waits.
    Wire second(server.Port(), "127.0.0.3", kPrompt);
    ASSERT_NO_THROW(second.AwaitClose());
  }
  clock.Advance(BattleLimits{}.loginGrace);
  EXPECT_EQ(newcomer.ReadMessage(), ",0,welcome@");
  EXPECT_NO_THROW(silent.AwaitClose());
}

/// A waiting connection that its client has closed, or that has said nothing within a login's grace, holds no turn:
/// not against the game's next search from its address, which gave up on its welcome, nor in a line it fills.
TEST(BattleServer, AWaitingConnectionThatIsClosedOrSilentHoldsNoTurn) {
  StillClock clock;
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0, {.links = 1, .waitingLinks = 3}, clock.Reading());
  Wire ann(server.Port(), "127.0.0.2", kPrompt);
  ann.Write(kAnn);
  ASSERT_EQ(ann.ReadMessage(), ",0,welcome@");
  std::optional<Wire> gaveUp(std::in_place, server.Port(), "127.0.0.3", kPrompt);
  gaveUp->Write(kBob);
  std::optional<Wire> stranger(std::in_place, server.Port(), "127.0.0.4", kPrompt);
  stranger->Write(kEve);
  Wire silent(server.Port(), "127.0.0.5", kPrompt);
  {
    // The line is full.
    Wire turnedAway(server.Port(), "127.0.0.6", kPrompt);
    ASSERT_NO_THROW(turnedAway.AwaitClose());
  }
  gaveUp.reset();
  stranger.reset();
  Wire again(server.Port(), "127.0.0.3", kPrompt);
  again.Write(kBob);
  clock.Advance(BattleLimits{}.loginGrace);
  EXPECT_NO_THROW(silent.AwaitClose());
  Wire carol(server.Port(), "127.0.0.6", kPrompt);
  carol.Write("100000000004");

  ann.Write(",9,hello@");
  EXPECT_EQ(again.ReadMessage(), ",0,welcome@");
  again.Write(",9,hello@");
  EXPECT_EQ(carol.ReadMessage(), ",0,welcome@");
}

/// A game joins its room within one request of the game server after its welcome: a search that has joined none
/// within a patience serves no game, and makes way for one that waits, as a full server of players' searches would.
TEST(BattleServer, ASearchThatJoinsNoRoomWithinAPatienceMakesWayForOneThatWaits) {
  StillClock clock;
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0, {.links = 1}, clock.Reading());
  Wire idle(server.Port(), "127.0.0.2", kPrompt);
  idle.Write(kAnn);
  ASSERT_EQ(idle.ReadMessage(), ",0,welcome@");
  const std::chrono::milliseconds half = BattleLimits{}.patience / 2;
  clock.Advance(half);
  Wire newcomer(server.Port(), "127.0.0.3", kPrompt);
  newcomer.Write(kBob);
  {
    // Turned away beside the newcomer from its address: so the newcomer waits.
    Wire second(server.Port(), "127.0.0.3", kPrompt);
    ASSERT_NO_THROW(second.AwaitClose());
  }
  clock.Advance(BattleLimits{}.patience - half);
  EXPECT_EQ(newcomer.ReadMessage(), ",0,welcome@");
  EXPECT_NO_THROW(idle.AwaitClose());
}

}  // namespace
}  // namespace Testing
