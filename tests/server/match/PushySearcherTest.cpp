// Two players who search as the game does, on the real servers, while a third account asks for a duel every second.
#include <memory>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "server/ServerTest.h"
#include "support/StillClock.h"
#include "support/Wire.h"

namespace Testing {
namespace {

using namespace testing;

constexpr int kDuel = 1;
constexpr int kRounds = 8;

/// An account with a link to the battle server, which counts what it has said so that the test can wait until the
/// server has read all of it.
struct Searcher {
  GameClient http{std::string()};
  std::unique_ptr<Wire> link;
  size_t said = 0;

  void Say(std::string_view bytes) {
    link->Write(bytes);
    said += bytes.size();
  }
  JsonObject Search() const {
    return http.Call(&Api::matchGameStartApi, {{"mode", kDuel}, {"matchID", ""}, {"criticalDamage", 100}});
  }
};

class PushySearcher : public ServerTest {
 protected:
  PushySearcher() {
    steadyTime_ = clock_.Reading();
    Restart();
    ann_.http = Enter({.nickName = "Ann"});
    bob_.http = Enter({.nickName = "Bob"});
    pushy_.http = Enter({.nickName = "Pushy"});
  }

  /// A new link, logged in.
  void Connect(Searcher& searcher) const {
    searcher.link = std::make_unique<Wire>(server_->Battle().Port(), "127.0.0.1", kPrompt);
    searcher.said = 0;
    searcher.Say(searcher.http.userId_);
    EXPECT_EQ(searcher.link->ReadMessage(), ",0,welcome@");
  }

  /// Until the battle server has acted on all that the searcher said, within bounds.
  bool IsHeard(const Searcher& searcher) const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    getsockname(searcher.link->Number(), reinterpret_cast<sockaddr*>(&local), &size);
    const auto end = std::chrono::steady_clock::now() + kPrompt;
    while (!server_->Battle().AnswerLength(ntohs(local.sin_port), searcher.said)) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  /// A second passes, and the pushy account asks for a duel again. It never comes into a room.
  void Push() {
    clock_.Advance(std::chrono::seconds(1));
    pushy_.Search();
  }

  /// Searches as the game does: the search, then into the room, and as a guest it meets the host at once.
  std::pair<std::string, std::string> SearchAndCome(Searcher& searcher) {
    const JsonObject reply = searcher.Search();
    const std::string id = reply.String("matchID");
    const std::string host = reply.String("matchUserID");
    searcher.Say(",1," + id + "@");
    EXPECT_TRUE(IsHeard(searcher));
    return {id, host};
  }

  /// Whether the two meet, with the pushy one's searches falling between their steps as `round` has it.
  bool Meet(Searcher& first, Searcher& second, int round) {
    Connect(first);
    Connect(second);
    if (round % 2 == 0) Push();
    const auto [id, firstsHost] = SearchAndCome(first);
    if (round % 4 < 2) Push();
    const auto [secondsId, host] = SearchAndCome(second);
    if (round % 3 == 0) Push();
    if (firstsHost != "0" || host != first.http.userId_ || secondsId != id) return false;

    const GameClient::Fields withFirst = {{"matchID", id}, {"matchUserID", first.http.userId_}};
    if (second.http.Post(&Api::matchUserInfoApi, withFirst).Int("result") != 0) return false;
    std::string heard;
    try {
      heard = first.link->ReadMessage();
    } catch (const std::runtime_error&) {
      return false;  // the host was told of nobody
    }
    const GameClient::Fields withSecond = {{"matchID", id}, {"matchUserID", second.http.userId_}};
    if (heard != ",1," + second.http.userId_ + "@" ||
        first.http.Post(&Api::matchUserInfoApi, withSecond).Int("result") != 0)
      return false;
    first.Say(",9,ping@");
    return second.link->ReadMessage() == ",9,ping@";
  }

  StillClock clock_;
  Searcher ann_, bob_, pushy_;
};

TEST_F(PushySearcher, CannotKeepTwoPlayersFromMeeting) {
  Connect(pushy_);
  int meetings = 0;
  for (int round = 0; round < kRounds; ++round) {
    const bool met = round % 2 == 0 ? Meet(ann_, bob_, round) : Meet(bob_, ann_, round);
    meetings += met ? 1 : 0;
    Push();
  }
  RecordProperty("meetings", meetings);
  EXPECT_EQ(meetings, kRounds);
}

}  // namespace
}  // namespace Testing
