#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/base/SteadyTime.h"

namespace Server {

enum class MatchMode { Duel = 1, Coop = 2 };

/// Pairs the players who are searching. The game server asks it for a match, and the battle server tells it who is
/// there and asks whom a room admits. Any thread may call it.
///
/// A searcher who finds no offer hosts one, which is open to guests once the host has come into its room, so that a
/// host who never comes keeps nobody waiting. Every guest sent to an offer holds that place until it comes into the
/// room, the offer goes, or `kOfferLife` passes; the first of them to come takes the match, and the offer closes to
/// the rest. An account holds one offer or one place at a time: its next search gives up that one alone.
class Matchmaker {
 public:
  /// A game waits five seconds for a peer, and each request of its search thirty. An offer or a place that has lasted
  /// this long has been given up.
  static constexpr std::chrono::seconds kOfferLife{60};

  enum class Role { Host, Guest };

  struct Match {
    std::string id;  ///< a secret of the two players
    MatchMode mode{};
    std::string host;
    std::string guest;  ///< empty for a new offer
  };

  explicit Matchmaker(SteadyTime steadyTime = std::chrono::steady_clock::now) : steadyTime_(std::move(steadyTime)) {}

  /// A link of that user has begun a search, or has ended it. With the last link go the user's offers and places.
  void BeginSearch(const std::string& userId);
  void EndSearch(const std::string& userId);

  /// Makes the user a guest of the open offer that has waited longest, else the host of a new one. A user whose search
  /// has already ended gets a match that nobody can join.
  Match Enter(const std::string& userId, MatchMode mode);
  /// Empty for a stranger, for a guest once another has come, and once the match is closed or its time is over.
  std::optional<Role> RoleOf(const std::string& matchId, const std::string& userId);
  /// The user has taken a seat in the room of that match: a host opens the offer, a guest takes the match.
  void Come(const std::string& matchId, const std::string& userId);
  /// The user gives up its own part: a host's offer closes, a guest's place goes. Anyone else's is left as it was.
  void Withdraw(const std::string& matchId, const std::string& userId);
  /// Nobody else is sent to it or let into its room.
  void Close(const std::string& matchId);

 private:
  using Time = std::chrono::steady_clock::time_point;

  struct Offer {
    Match match;
    Time openedAt;
    bool hostHasCome = false;
  };
  struct Place {
    std::string matchId;
    Time since;
  };

  void Forget(Time now);
  void GiveUp(const std::string& userId);
  void Drop(const std::string& matchId);
  Offer* Find(const std::string& matchId);

  const SteadyTime steadyTime_;
  std::mutex mutex_;
  /// A login is a bare user id, which every opponent knows. Counting links keeps a false one from ending a search.
  std::map<std::string, int> searchingLinks_;
  std::vector<Offer> offers_;            ///< the oldest first; those that a guest took stay until they are closed
  std::map<std::string, Place> places_;  ///< the guests on their way, by user id
};

}  // namespace Server
