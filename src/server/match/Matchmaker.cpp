/*
 * Open offers and the places of guests on their way are kept under one mutex, beside a count of
 * searching links per user. Enter gives a searcher a place at an open offer or stores a new one,
 * RoleOf then says whether the room may admit the user, and Come settles who the guest is. Stale
 * entries are dropped on these calls, not by a timer.
 */
#include "server/match/Matchmaker.h"

#include <algorithm>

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
  GiveUp(userId);
}

Matchmaker::Match Matchmaker::Enter(const std::string& userId, MatchMode mode) {
  const Time now = steadyTime_();
  const std::lock_guard lock(mutex_);
  Forget(now);
  // Must precede the loop below, or a user searching again could be sent to its own open offer.
  GiveUp(userId);
  Match own{.id = NewSecret(), .mode = mode, .host = userId};
  // This match is never stored, so RoleOf finds no offer for its id and admits nobody.
  if (!searchingLinks_.contains(userId)) return own;

  for (const Offer& offer : offers_) {
    if (offer.match.mode != mode || !offer.hostHasCome || !offer.match.guest.empty()) continue;
    places_[userId] = {.matchId = offer.match.id, .since = now};
    // Only the copy names the guest. The stored offer stays open, so later searchers may be sent
    // to it too, until Come records the first to arrive.
    Match taken = offer.match;
    taken.guest = userId;
    return taken;
  }
  offers_.push_back({.match = own, .openedAt = now});
  return own;
}

std::optional<Matchmaker::Role> Matchmaker::RoleOf(const std::string& matchId, const std::string& userId) {
  const Time now = steadyTime_();
  const std::lock_guard lock(mutex_);
  Forget(now);
  const Offer* offer = Find(matchId);
  if (offer == nullptr) return std::nullopt;
  if (offer->match.host == userId) return Role::Host;
  if (offer->match.guest == userId) return Role::Guest;
  const auto place = places_.find(userId);
  if (offer->match.guest.empty() && place != places_.end() && place->second.matchId == matchId) return Role::Guest;
  return std::nullopt;
}

void Matchmaker::Come(const std::string& matchId, const std::string& userId) {
  const Time now = steadyTime_();
  const std::lock_guard lock(mutex_);
  Forget(now);
  Offer* offer = Find(matchId);
  if (offer == nullptr) return;
  if (offer->match.host == userId) {
    offer->hostHasCome = true;
    return;
  }
  const auto place = places_.find(userId);
  if (!offer->match.guest.empty() || place == places_.end() || place->second.matchId != matchId) return;
  offer->match.guest = userId;
  places_.erase(place);
}

void Matchmaker::Withdraw(const std::string& matchId, const std::string& userId) {
  const std::lock_guard lock(mutex_);
  const Offer* offer = Find(matchId);
  // Places that point to a dropped offer may remain. They admit nobody, since RoleOf looks for the
  // offer first.
  if (offer != nullptr && offer->match.host == userId) return Drop(matchId);
  const auto place = places_.find(userId);
  if (place != places_.end() && place->second.matchId == matchId) places_.erase(place);
}

void Matchmaker::Close(const std::string& matchId) {
  const std::lock_guard lock(mutex_);
  Drop(matchId);
}

// The private helpers take no lock: their callers hold the mutex, which is not recursive.
void Matchmaker::Drop(const std::string& matchId) {
  std::erase_if(offers_, [&](const Offer& offer) { return offer.match.id == matchId; });
}

void Matchmaker::Forget(Time now) {
  // At exactly 60 seconds an offer still stands. A taken one ages from its opening too.
  std::erase_if(offers_, [&](const Offer& offer) { return now - offer.openedAt > kOfferLife; });
  std::erase_if(places_, [&](const auto& place) { return now - place.second.since > kOfferLife; });
}

void Matchmaker::GiveUp(const std::string& userId) {
  std::erase_if(offers_, [&](const Offer& offer) { return offer.match.host == userId && offer.match.guest.empty(); });
  places_.erase(userId);
}

// The pointer holds only until offers_ next changes, so call Forget before this.
Matchmaker::Offer* Matchmaker::Find(const std::string& matchId) {
  const auto found = std::ranges::find_if(offers_, [&](const Offer& offer) { return offer.match.id == matchId; });
  return found == offers_.end() ? nullptr : &*found;
}

}  // namespace Server
