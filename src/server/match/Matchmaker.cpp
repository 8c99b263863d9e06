#include "server/match/Matchmaker.h"

#include "server/base/Secrets.h"

namespace Server {

void Matchmaker::BeginSearch(const std::string& userId) {
  const std::lock_guard lock(mutex_);
  ++searchingLinks_[userId];
}

void Matchmaker::EndSearch(const std::string& userId) {
  const std::lock_guard lock(mutex_);
  if (--searchingLinks_[userId] > 0) return;
  searchingLinks_.erase(userId);
  std::erase_if(matches_, [&](const Match& match) { return match.host == userId; });
}

Matchmaker::Match Matchmaker::Enter(const std::string& userId, MatchMode mode, int64_t now) {
  const std::lock_guard lock(mutex_);
  std::erase_if(matches_, [&](const Match& match) {
    return match.host == userId || match.guest == userId || now - match.openedAt > kOfferSeconds;
  });
  Match own{.id = NewSecret(), .mode = mode, .openedAt = now, .host = userId};
  if (!searchingLinks_.contains(userId)) return own;

  for (Match& match : matches_) {
    if (match.mode != mode || !match.guest.empty()) continue;
    match.guest = userId;
    return match;
  }
  matches_.push_back(own);
  return own;
}

std::optional<Matchmaker::Role> Matchmaker::RoleOf(const std::string& matchId, const std::string& userId) const {
  const std::lock_guard lock(mutex_);
  for (const Match& match : matches_) {
    if (match.id != matchId) continue;
    if (match.host == userId) return Role::Host;
    if (match.guest == userId) return Role::Guest;
  }
  return std::nullopt;
}

void Matchmaker::Close(const std::string& matchId) {
  const std::lock_guard lock(mutex_);
  std::erase_if(matches_, [&](const Match& match) { return match.id == matchId; });
}

}  // namespace Server
