#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "server/match/Matchmaker.h"

namespace Server {

/// One link to the battle server, as the rooms see it.
class Visitor {
 public:
  virtual ~Visitor() = default;
  /// Never calls back into the rooms.
  virtual void Write(std::string_view bytes) = 0;
  /// The bytes that have been written to it and not yet taken.
  virtual size_t Backlog() const = 0;

  bool IsInMidMessage() const { return !unfinished_.empty(); }
  size_t MessageCount() const { return messageCount_; }
  /// In a room of a match, from the room join until it leaves.
  bool IsSeated() const { return !matchId_.empty(); }

 private:
  friend class Rooms;
  size_t messageCount_ = 0;
  std::string unfinished_;
  std::string userId_;  ///< empty between two searches
  std::string matchId_;
};

/// The battle server's protocol, without the sockets: logins, rooms of two, and the relay between them.
class Rooms {
 public:
  static constexpr size_t kLongestMessage = 8192;
  /// A battle takes many minutes to write this much to a peer who is in the background.
  static constexpr size_t kLongestBacklog = size_t{1} << 20;

  explicit Rooms(Matchmaker& matchmaker) : matchmaker_(matchmaker) {}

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
  bool Relay(const Visitor& sender, std::string_view message);
  static bool TellHost(Room& room, std::string_view message);

  Matchmaker& matchmaker_;
  std::map<std::string, Room> rooms_;
};

}  // namespace Server
