#include "server/match/Rooms.h"

#include <utility>

#include "server/base/Secrets.h"

namespace Server {
namespace {

constexpr char kTerminator = '@';
constexpr std::string_view kEntered = ",0,welcome@";
constexpr std::string_view kJoin = ",1,";
constexpr std::string_view kPacket = ",9,";
constexpr std::string_view kQuit = ",quit@";

constexpr auto kHost = static_cast<size_t>(Matchmaker::Role::Host);
constexpr auto kGuest = static_cast<size_t>(Matchmaker::Role::Guest);

/// A login is the one message that starts without a comma and ends without a terminator.
bool IsLogin(std::string_view bytes) { return !bytes.starts_with(','); }

/// The length of the first message, or 0 if it is not yet whole.
size_t FirstMessageLength(std::string_view bytes) {
  if (IsLogin(bytes)) return bytes.size() >= kUserIdLength ? kUserIdLength : 0;
  const size_t end = bytes.find(kTerminator);
  return end == std::string_view::npos ? 0 : end + 1;
}

bool Deliver(Visitor* receiver, std::string_view message) {
  if (receiver != nullptr) receiver->Write(message);
  return true;
}

}  // namespace

bool Rooms::Hear(Visitor& visitor, std::string_view bytes) {
  std::string_view rest = visitor.unfinished_.append(bytes);
  while (const size_t length = FirstMessageLength(rest)) {
    const std::string_view message = rest.substr(0, length);
    if (length > kLongestMessage || !(IsLogin(message) ? LogIn(visitor, message) : Act(visitor, message))) return false;
    rest.remove_prefix(length);
    ++visitor.messageCount_;
  }
  visitor.unfinished_ = std::string(rest);
  return visitor.unfinished_.size() < kLongestMessage;
}

bool Rooms::LogIn(Visitor& visitor, std::string_view userId) {
  if (userId.find_first_not_of("0123456789") != std::string_view::npos) return false;
  // A login between two searches begins the next, whatever the link said before it, such as the packets of a battle
  // with the computer; a second one within a search is no search's.
  visitor.hasSpokenOutOfTurn_ = !visitor.userId_.empty() && visitor.matchId_.empty();
  Leave(visitor);
  visitor.userId_ = userId;
  matchmaker_.BeginSearch(visitor.userId_);
  return Deliver(&visitor, kEntered);
}

bool Rooms::Act(Visitor& visitor, std::string_view message) {
  if (message.starts_with(kPacket)) return Relay(visitor, message);
  if (message.starts_with(kJoin)) {
    Join(visitor, std::string(message.substr(kJoin.size(), message.size() - kJoin.size() - 1)));
  } else if (message == kQuit) {
    if (visitor.userId_.empty()) visitor.hasSpokenOutOfTurn_ = true;
    Leave(visitor);
  } else {
    return false;
  }
  return true;
}

void Rooms::Join(Visitor& visitor, const std::string& matchId) {
  if (visitor.userId_.empty() || !visitor.matchId_.empty()) {
    visitor.hasSpokenOutOfTurn_ = true;
    return;
  }
  // An honest game is turned away too, when the other has just given up. It keeps its link for the next search.
  const auto role = matchmaker_.RoleOf(matchId, visitor.userId_);
  if (!role || !HasSeatLeft(visitor)) return;
  Room& room = rooms_[matchId];
  Visitor*& seat = room.seats[static_cast<size_t>(*role)];
  if (seat != nullptr) return;
  seat = &visitor;
  visitor.matchId_ = matchId;
  visitor.hasSpokenOutOfTurn_ = false;
  CountSeat(visitor.userId_, visitor.origin_, true);
  matchmaker_.Come(matchId, visitor.userId_);

  if (*role == Matchmaker::Role::Guest) {
    TellHost(room, std::string(kJoin) + visitor.userId_ + kTerminator);
  } else {
    room.hostHasCome = true;
    visitor.Write(std::exchange(room.forHost, {}));
  }
}

bool Rooms::Relay(Visitor& sender, std::string_view message) {
  // A battle against the computer writes its packets too, but seldom on a link that is not seated.
  if (sender.matchId_.empty()) {
    sender.hasSpokenOutOfTurn_ = true;
    return true;
  }
  Room& room = rooms_.at(sender.matchId_);
  return room.seats[kHost] == &sender ? Deliver(room.seats[kGuest], message) : TellHost(room, message);
}

bool Rooms::TellHost(Room& room, std::string_view message) {
  if (room.hostHasCome) return Deliver(room.seats[kHost], message);
  room.forHost += message;
  return room.forHost.size() <= kLongestMessage;
}

bool Rooms::HasSeatLeft(const Visitor& visitor) const {
  const auto below = [](const std::map<std::string, size_t>& seats, const std::string& of, size_t cap) {
    const auto found = seats.find(of);
    return (found == seats.end() ? 0 : found->second) < cap;
  };
  return below(seatsOfAccount_, visitor.userId_, seatsPerAccount_) &&
         below(seatsOfOrigin_, visitor.origin_, seatsPerOrigin_);
}

void Rooms::CountSeat(const std::string& userId, const std::string& origin, bool taken) {
  for (auto [seats, of] : {std::pair{&seatsOfAccount_, &userId}, std::pair{&seatsOfOrigin_, &origin}}) {
    size_t& count = (*seats)[*of];
    count = taken ? count + 1 : count - 1;
    if (count == 0) seats->erase(*of);
  }
}

void Rooms::Leave(Visitor& visitor) {
  const std::string userId = std::exchange(visitor.userId_, {});
  if (!userId.empty()) matchmaker_.EndSearch(userId);
  const auto room = rooms_.find(std::exchange(visitor.matchId_, {}));
  if (room == rooms_.end()) return;
  CountSeat(userId, visitor.origin_, false);

  matchmaker_.Close(room->first);
  auto& seats = room->second.seats;
  seats[seats[kHost] == &visitor ? kHost : kGuest] = nullptr;
  if (seats[kHost] == nullptr && seats[kGuest] == nullptr) rooms_.erase(room);
}

}  // namespace Server
