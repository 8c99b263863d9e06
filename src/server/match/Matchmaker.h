#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Server {

enum class MatchMode { Duel = 1, Coop = 2 };

/// Pairs the players who are searching. The game server asks it for a match, and the battle server tells it who is
/// there and asks whom a room admits. Any thread may call it.
class Matchmaker {
 public:
  /// A game waits five seconds for a peer. One that has not been heard of for this long has stopped.
  static constexpr int64_t kOfferSeconds = 60;

  enum class Role { Host, Guest };

  struct Match {
    std::string id;  ///< a secret of the two players
    MatchMode mode{};
    int64_t openedAt = 0;
    std::string host;
    std::string guest;  ///< empty until someone comes
  };

  /// A link of that user has begun a search, or has ended it. With the last link go the matches that the user hosts.
  void BeginSearch(const std::string& userId);
  void EndSearch(const std::string& userId);

  /// Makes the user the guest of the match that has waited longest, else the host of a new one. A user whose search
  /// has already ended gets a match that nobody can join.
  Match Enter(const std::string& userId, MatchMode mode, int64_t now);
  /// Empty for a stranger, and once the match is closed.
  std::optional<Role> RoleOf(const std::string& matchId, const std::string& userId) const;
  /// Nobody else is sent to it or let into its room.
  void Close(const std::string& matchId);

 private:
  mutable std::mutex mutex_;
  /// A login is a bare user id, which every opponent knows. Counting links keeps a false one from ending a search.
  std::map<std::string, int> searchingLinks_;
  std::vector<Match> matches_;  ///< the oldest first
};

}  // namespace Server
