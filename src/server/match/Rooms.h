#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "server/match/BattleLimits.h"
#include "server/match/Matchmaker.h"

namespace Server {

/// One link to the battle server, as the rooms see it.
class Visitor {
 public:
  /// Whom its share of the places is counted against (see `OriginOf`).
  explicit Visitor(std::string origin = {}) : origin_(std::move(origin)) {}
  virtual ~Visitor() = default;
  /// Never calls back into the rooms. A visitor that does not take what it is written bounds it itself.
  virtual void Write(std::string_view bytes) = 0;

  bool IsInMidMessage() const { return !unfinished_.empty(); }
  size_t MessageCount() const { return messageCount_; }
  /// In a room of a match, from the room join until it leaves.
  bool IsSeated() const { return !matchId_.empty(); }
  /// Logged in and not seated, and has said nothing since that a search does not say: it waits for its match.
  bool IsWaiting() const { return !userId_.empty() && matchId_.empty() && !hasSpokenOutOfTurn_; }
  /// Since it last began a search or was seated, it has said what no search says at that point: a second login, a
  /// packet outside a room, a join before a login, or a quit without a search.
  bool HasSpokenOutOfTurn() const { return hasSpokenOutOfTurn_; }
  const std::string& Origin() const { return origin_; }

 private:
  friend class Rooms;
  std::string origin_;
  size_t messageCount_ = 0;
  std::string unfinished_;
  std::string userId_;  ///< empty between two searches
  std::string matchId_;
  bool hasSpokenOutOfTurn_ = false;
};

/// The battle server's protocol, without the sockets: logins, rooms of two, and the relay between them.
class Rooms {
 public:
  static constexpr size_t kLongestMessage = 8192;

  /// An account or an origin sits in so many rooms at once at most, as `limits` has it. Beyond that its joins are
  /// turned away, as when the other player has just given up, so that a few parties cannot hold every place of the
  /// server in matches. Throws when either is below one, as nobody would ever sit in a match.
  explicit Rooms(Matchmaker& matchmaker, const BattleLimits& limits = {})
      : matchmaker_(matchmaker), seatsPerAccount_(limits.seatsPerAccount), seatsPerOrigin_(limits.seatsFromOneAddress) {
    if (seatsPerAccount_ < 1 || seatsPerOrigin_ < 1)
      throw std::invalid_argument("a battle server must seat each account and each address once at least");
  }

  /// Takes bytes that may end anywhere. False when the visitor does not speak the protocol, or floods, and has to go.
  bool Hear(Visitor& visitor, std::string_view bytes);
  /// Ends the visitor's search and its part in a room. It must be called before the visitor is destroyed.
  void Leave(Visitor& visitor);

 private:
  struct Room {
    std::array<Visitor*, 2> seats{};  ///< by `Matchmaker::Role`
    bool hostHasCome = false;
    std::string forHost;  ///< what it missed, if the guest came first
  };

  bool LogIn(Visitor& visitor, std::string_view userId);
  bool Act(Visitor& visitor, std::string_view message);
  void Join(Visitor& visitor, const std::string& matchId);
  bool Relay(Visitor& sender, std::string_view message);
  bool HasSeatLeft(const Visitor& visitor) const;
  void CountSeat(const std::string& userId, const std::string& origin, bool taken);
  static bool TellHost(Room& room, std::string_view message);

  Matchmaker& matchmaker_;
  const size_t seatsPerAccount_;
  const size_t seatsPerOrigin_;
  std::map<std::string, Room> rooms_;
  std::map<std::string, size_t> seatsOfAccount_;
  std::map<std::string, size_t> seatsOfOrigin_;
};

}  // namespace Server
