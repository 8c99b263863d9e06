#include <random>

#include <gmock/gmock.h>

#include "server/match/BattleServer.h"
#include "server/match/Matchmaker.h"
#include "server/match/Rooms.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Server;

const std::string kAnn = "100000000001";
const std::string kBob = "100000000002";
const std::string kEve = "100000000003";

/// A visitor that keeps what it is told.
struct Ear : Visitor {
  void Write(std::string_view bytes) override { heard += bytes; }
  size_t Backlog() const override { return heard.size(); }
  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

class RoomsTest : public Test {
 protected:
  /// Byte by byte, as TCP may cut a message anywhere.
  void Say(Ear& ear, std::string_view bytes) {
    for (const char& byte : bytes) ASSERT_TRUE(rooms_.Hear(ear, {&byte, 1}));
  }

  Matchmaker::Match Search(Ear& ear, const std::string& user, MatchMode mode = MatchMode::Duel, int now = 0) {
    Say(ear, user);
    EXPECT_THAT(ear.Take(), MatchesRegex(",0,[^@]*@"));
    return matchmaker_.Enter(user, mode, now);
  }

  Matchmaker matchmaker_;
  Rooms rooms_{matchmaker_};
  Ear ann_, bob_, eve_;
};

TEST_F(RoomsTest, TheHostHearsOfTheGuestWhoeverJoinsFirst) {
  for (const bool hostFirst : {true, false}) {
    const std::string join = ",1," + Search(ann_, kAnn).id + "@";
    EXPECT_EQ(Search(bob_, kBob).host, kAnn);
    if (hostFirst) Say(ann_, join);
    Say(bob_, join + ",9,{\n b1\n}@,9,b2@");
    if (!hostFirst) Say(ann_, join);
    Say(ann_, ",9,a1@,quit@,quit@,9,a2@");
    Say(bob_, ",9,b3@");

    EXPECT_EQ(ann_.Take(), ",1," + kBob + "@,9,{\n b1\n}@,9,b2@");
    EXPECT_EQ(bob_.Take(), ",9,a1@");
  }
}

TEST_F(RoomsTest, ARoomAdmitsOnlyItsTwoAndAFalseLoginEndsNothing) {
  const std::string join = ",1," + Search(ann_, kAnn).id + "@";
  Say(ann_, join);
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
      [&](const auto& match) { Say(ann_, ",1," + match.id + "@,quit@"); },
      [&](const auto&) { rooms_.Leave(ann_); },
      [&](const auto&) { Search(ann_, kAnn, MatchMode::Coop); },
      [&](const auto&) { Say(ann_, ",quit@"), matchmaker_.Enter(kAnn, MatchMode::Duel, 0); },
      [&](const auto&) { Search(ann_, kAnn, MatchMode::Duel, -Matchmaker::kOfferSeconds - 1); },
  };
  for (const auto& end : endings) {
    end(Search(ann_, kAnn));
    EXPECT_EQ(Search(bob_, kBob).host, kBob) << &end - endings;
    Say(bob_, ",quit@");
  }
}

TEST_F(RoomsTest, WhoeverBuriesAPeerInPacketsHasToGo) {
  const std::string join = ",1," + Search(ann_, kAnn).id + "@";
  Search(bob_, kBob);
  Say(ann_, join);
  Say(bob_, join);
  while (rooms_.Hear(bob_, ",9," + std::string(4000, 'x') + "@")) ASSERT_LT(ann_.Backlog(), 2 * Rooms::kLongestBacklog);
}

class BattleServerTest : public Test {
 protected:
  BattleServerTest() {
    ann_.Write(kAnn);
    bob_.Write(kBob);
    ann_.ReadMessage();
    bob_.ReadMessage();
    const std::string join = ",1," + matchmaker_.Enter(kAnn, MatchMode::Duel, 0).id + "@";
    matchmaker_.Enter(kBob, MatchMode::Duel, 0);
    ann_.Write(join);
    bob_.Write(join);
    EXPECT_EQ(ann_.ReadMessage(), ",1," + kBob + "@");
  }

  void ExpectTheMatchGoesOn() {
    ann_.Write(",9,ping@");
    EXPECT_EQ(bob_.ReadMessage(), ",9,ping@");
    bob_.Write(",9,pong@");
    EXPECT_EQ(ann_.ReadMessage(), ",9,pong@");
  }

  Matchmaker matchmaker_;
  BattleServer server_{matchmaker_, "127.0.0.1", 0};
  Wire ann_{server_.Port()};
  Wire bob_{server_.Port()};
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
  const std::string own = matchmaker_.Enter(kEve, MatchMode::Coop, 0).id;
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
  Matchmaker matchmaker;
  const BattleServer server(matchmaker, "127.0.0.1", 0, std::chrono::milliseconds(50));
  for (const std::string& bytes : {std::string(), std::string("1000"), kEve + ",9,{"}) {
    Wire eve(server.Port());
    eve.Write(bytes);
    EXPECT_NO_THROW(eve.AwaitClose());
  }
  EXPECT_THAT([&] { BattleServer(matchmaker, "127.0.0.1", server.Port()); },
              ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(server.Port()))));
}

}  // namespace
}  // namespace Testing
