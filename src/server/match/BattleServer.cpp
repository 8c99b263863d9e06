#include "server/match/BattleServer.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <poll.h>
#include <spdlog/spdlog.h>

#include "server/match/Rooms.h"
#include "server/net/Admission.h"
#include "server/net/Entrance.h"

namespace Server {
namespace {

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

/// How often the deadlines are looked at while links are open.
constexpr std::chrono::milliseconds kTick{50};
/// How many of the newest waiting connections a newcomer at a full line has looked at between two looks at them all.
constexpr size_t kNewestLooks = 4;

/// How many waiting connections a turn takes in at most. Each newcomer to a full server is judged against every link,
/// some 90 microseconds at 512 of them, and a seated relay is read only between turns: this many keep a turn under a
/// millisecond, while a turn comes round as fast as the server can take connections in.
constexpr size_t kMostTakenInATurn = 8;

/// How much a link may write: so many bytes at once, and so many more each second.
class Allowance {
 public:
  Allowance(SteadyClock::time_point start, double mostBytes, double bytesASecond)
      : Allowance(start, mostBytes, bytesASecond, mostBytes) {}
  Allowance(SteadyClock::time_point start, double mostBytes, double bytesASecond, double left)
      : mostBytes_(mostBytes), bytesASecond_(bytesASecond), left_(left), last_(start) {}

  bool Spend(size_t bytes, SteadyClock::time_point now) {
    left_ = Left(now) - static_cast<double>(bytes);
    last_ = now;
    return left_ >= 0;
  }
  double Left(SteadyClock::time_point now) const {
    const std::chrono::duration<double> passed = now - last_;
    return std::min(left_ + passed.count() * bytesASecond_, mostBytes_);
  }

 private:
  double mostBytes_;
  double bytesASecond_;
  double left_;
  SteadyClock::time_point last_;
};

/// In a match: hundreds of times what a battle writes, which leaves room for one that runs flat out.
constexpr double kSeatedBytes = 1 << 20;
constexpr double kSeatedBytesASecond = 256 << 10;

std::string OriginOf(const tcp::socket& socket) {
  asio::error_code ignored;
  return Server::OriginOf(socket.remote_endpoint(ignored).address());
}

}  // namespace

/// Accepts the links and owns them.
class BattleServer::Hall {
 public:
  Hall(Matchmaker& matchmaker, const std::string& address, int listenPort, const BattleLimits& linkLimits,
       SteadyTime time);
  ~Hall();

  int Port() const { return entrance_.Port(); }
  /// The link leaves its room and the server.
  void Remove(Link& link);
  /// What a new link from that origin may write outside a match: the whole allowance, or a search's worth when a link
  /// of it has been cut for writing too much within the last minute, so that one which comes back at once to write
  /// as much again is cut before the server has acted on any of it.
  Allowance UnseatedAllowanceFor(const std::string& origin);
  void Flooded(const std::string& origin);
  /// A place may have come free: the connections that wait take what they can, in the order they came, once the
  /// handler at hand has returned.
  void PlaceMayFree();

  asio::io_context context;
  const BattleLimits limits;
  const SteadyTime steadyTime;
  Rooms rooms;
  /// The link whose bytes the rooms are hearing, if any.
  Link* speaker = nullptr;

  /// The server's thread holds it while it changes the links or their counts, for `AnswerLength` to read them.
  std::mutex mutex;
  /// By serial, the oldest first.
  std::map<uint64_t, std::shared_ptr<Link>> links;

 private:
  /// A connection that waits for a place, as it came: nothing of it is read until it has one.
  struct Waiting {
    tcp::socket socket;
    std::string origin;
    SteadyClock::time_point since;
  };
  enum class Room { Made, Later, None };

  void Admit(tcp::socket&& socket);
  void LetIn(tcp::socket&& socket);
  /// Whether a newcomer from there fits. When that address has no place left, its link that makes way most readily
  /// goes, unless it is seated in a match: a player between two searches connects again for the next. When the server
  /// has none, the addresses that hold the most give it, as the `Admission` says, but where the shares are even only a
  /// link that spoke out of turn makes way: no link in use goes for a newcomer whose first message is still unread.
  /// `Later` when a place may still come free that way, `None` when all those places belong to matches.
  Room MakeRoom(const std::string& origin);
  /// Puts the connection at the end of those that wait, or turns it away when they are as many as may wait or one of
  /// them comes from its address.
  void Wait(tcp::socket&& socket, const std::string& origin);
  /// Lets in the waiting connections, the first first, as long as places come free for them.
  void ServeWaiting();
  /// Whether a waiting connection is no game's any more: closed by its client, or silent past a login's grace, as
  /// a game logs in as it connects. It looks without reading.
  bool IsGone(Waiting& waiting, SteadyClock::time_point now);
  /// Forgets the waiting connections that are gone, so that they hold no turn that a game could wait for.
  void SweepWaiting();
  /// Returns the one after it.
  std::deque<Waiting>::iterator Forget(std::deque<Waiting>::iterator waiting);
  /// Closes the links whose deadlines have passed, and looks again a while later as long as any is open.
  void Tick();
  void AwaitTick();

  Admission admission_;
  /// When a link of each origin was last cut for writing too much outside a match, within the last minute, and the
  /// same in the order of the cuts.
  std::unordered_map<std::string, SteadyClock::time_point> flooded_;
  std::deque<std::pair<SteadyClock::time_point, std::string>> floods_;
  uint64_t serial_ = 0;
  /// In the order they came, and so by their deadlines.
  std::deque<Waiting> waiting_;
  std::set<std::string> waitingOrigins_;
  bool serving_ = false;
  /// Whether a full line has been looked over since the last tick.
  bool sweptThisTurn_ = false;
  Entrance entrance_;
  asio::steady_timer tick_{context};
  bool ticking_ = false;
  std::thread thread_;
};

/// One client's socket. Its pending handlers share it.
class BattleServer::Link : public Visitor, public std::enable_shared_from_this<Link> {
 public:
  Link(Hall& hall, tcp::socket&& socket, uint64_t serial)
      : Visitor(OriginOf(socket)),
        serial(serial),
        quietSince(hall.steadyTime()),
        hall_(hall),
        socket_(std::move(socket)),
        allowance_(quietSince, kSeatedBytes, kSeatedBytesASecond),
        unseatedAllowance_(hall.UnseatedAllowanceFor(Origin())) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.set_option(tcp::socket::keep_alive(true), ignored);
    socket_.set_option(tcp::socket::send_buffer_size(static_cast<int>(hall.limits.sendBuffer)), ignored);
    const tcp::endpoint client = socket_.remote_endpoint(ignored);
    clientAddress = client.address().to_string();
    clientPort = client.port();
  }

  void Start() { Read(); }

  void Write(std::string_view bytes) override {
    if (overflows_) return;
    // What may come beyond the backlog before those who write it are no longer read: a read of its peer's, one of
    // its own, and what a host missed before it came.
    if (Backlog() + bytes.size() > hall_.limits.backlog + 3 * Rooms::kLongestMessage) {
      // Not now: the rooms are in the middle of a message.
      overflows_ = true;
      asio::post(socket_.get_executor(),
                 [self = shared_from_this()] { self->Drop("it does not read what it is sent"); });
      return;
    }
    const SteadyClock::time_point now = hall_.steadyTime();
    quietSince = now;
    waiting_ += bytes;
    written += bytes.size();
    if (Backlog() > hall_.limits.backlog) {
      // The one who writes waits until this link has read: a peer who writes fast cannot make a reader go.
      if (!fullSince_) fullSince_ = now;
      if (Link* speaker = hall_.speaker; speaker != nullptr && !speaker->isHeldBack_) {
        speaker->isHeldBack_ = true;
        heldBack_.push_back(speaker->weak_from_this());
      }
    }
    Flush();
  }
  size_t Backlog() const { return waiting_.size() + sending_.size(); }

  void Drop(std::string_view reason) {
    if (!socket_.is_open()) return;
    const std::shared_ptr<Link> self = shared_from_this();  // for the rest of this, once the hall has let it go
    spdlog::debug("the battle server closes a link from {}: {}", Origin(), reason);
    asio::error_code ignored;
    socket_.close(ignored);
    hall_.Remove(*this);
    LetSpeakersOn();
  }

  /// Drops the link when the first message, or one that has begun, has not ended within the patience, or when
  /// nothing has passed on it for the silence.
  void DropIfLate(SteadyClock::time_point now) {
    if (fullSince_ && now >= *fullSince_ + hall_.limits.patience) return Drop("it does not read what it is sent");
    // One that is not read cannot end its message: its reader is the one that is late.
    if (now < Deadline() || isHeldBack_) return;
    Drop(now >= quietSince + hall_.limits.silence ? "nothing has passed on it for too long"
                                                  : "it never ends its message");
  }

  const uint64_t serial;
  std::string clientAddress;
  int clientPort = 0;
  size_t heard = 0;
  size_t written = 0;
  /// When it last finished a message, or was relayed one, or connected. A player who only watches the other is still
  /// in a live match.
  SteadyClock::time_point quietSince;

 private:
  void Read() {
    // Outside a match one read takes no more than the link may write, however much is waiting.
    const size_t most =
        IsSeated() ? buffer_.size()
                   : std::min(buffer_.size(),
                              1 + static_cast<size_t>(std::max(0.0, unseatedAllowance_.Left(hall_.steadyTime()))));
    socket_.async_read_some(asio::buffer(buffer_.data(), most),
                            [self = shared_from_this()](asio::error_code error, size_t count) {
                              if (error || !self->socket_.is_open()) return self->Drop("it has gone");
                              const SteadyClock::time_point now = self->hall_.steadyTime();
                              if (!self->allowance_.Spend(count, now)) return self->Drop("it floods");
                              if (!self->IsSeated() && !self->unseatedAllowance_.Spend(count, now)) {
                                self->hall_.Flooded(self->Origin());
                                return self->Drop("it writes more than a link outside a match needs");
                              }
                              if (!self->Hear({self->buffer_.data(), count}))
                                return self->Drop("it breaks the protocol");
                              if (!self->isHeldBack_) self->Read();
                            });
  }

  /// Reads again, once the link that it wrote too much to has read enough of it, or has gone.
  void GoOn() {
    if (!std::exchange(isHeldBack_, false) || !socket_.is_open()) return;
    if (IsInMidMessage()) messageBegan_ = hall_.steadyTime();
    Read();
  }
  void LetSpeakersOn() {
    for (const std::weak_ptr<Link>& speaker : std::exchange(heldBack_, {})) {
      if (const std::shared_ptr<Link> link = speaker.lock()) link->GoOn();
    }
  }

  bool Hear(std::string_view bytes) {
    const std::lock_guard lock(hall_.mutex);
    // Before the rooms relay anything, which the other side may answer at once.
    const SteadyClock::time_point now = hall_.steadyTime();
    const size_t messagesBefore = MessageCount();
    const bool wasBetweenMessages = IsBetweenMessages();
    const bool wasOutOfTurn = HasSpokenOutOfTurn();
    hall_.speaker = this;
    const bool isHeard = hall_.rooms.Hear(*this, bytes);
    hall_.speaker = nullptr;
    if (!isHeard) return false;
    heard += bytes.size();
    // It now makes way for a connection that waits.
    if (!wasOutOfTurn && HasSpokenOutOfTurn()) hall_.PlaceMayFree();

    const bool hasSpoken = MessageCount() != messagesBefore;
    if (hasSpoken) quietSince = now;
    if (IsInMidMessage() && (hasSpoken || wasBetweenMessages)) messageBegan_ = now;
    return true;
  }

  bool IsBetweenMessages() const { return MessageCount() > 0 && !IsInMidMessage(); }

  /// The first message, and any that has begun, must end within the patience; after that comes the silence.
  SteadyClock::time_point Deadline() const {
    const SteadyClock::time_point quiet = quietSince + hall_.limits.silence;
    return IsBetweenMessages() ? quiet : std::min(quiet, messageBegan_ + hall_.limits.patience);
  }

  void Flush() {
    if (!sending_.empty() || waiting_.empty()) return;
    sending_.swap(waiting_);
    asio::async_write(socket_, asio::buffer(sending_), [self = shared_from_this()](asio::error_code, size_t) {
      // The reading side finds out about a failure, after what the client still had to say.
      self->sending_.clear();
      self->Flush();
      if (self->Backlog() <= self->hall_.limits.backlog / 2) {
        self->fullSince_.reset();
        self->LetSpeakersOn();
      }
    });
  }

  Hall& hall_;
  tcp::socket socket_;
  SteadyClock::time_point messageBegan_ = quietSince;
  Allowance allowance_;
  Allowance unseatedAllowance_;
  /// Its backlog has passed the bound, and it is about to go.
  bool overflows_ = false;
  /// Since when its backlog has been above the bound, until it has read half of that.
  std::optional<SteadyClock::time_point> fullSince_;
  /// It is not read while a link that it wrote to holds more than the backlog, and those links are.
  bool isHeldBack_ = false;
  std::vector<std::weak_ptr<Link>> heldBack_;
  std::array<char, Rooms::kLongestMessage> buffer_{};
  std::string sending_;
  std::string waiting_;
};

BattleServer::Hall::Hall(Matchmaker& matchmaker, const std::string& address, int listenPort,
                         const BattleLimits& linkLimits, SteadyTime time)
    : limits(linkLimits),
      steadyTime(std::move(time)),
      rooms(matchmaker, linkLimits),
      admission_({.links = linkLimits.links, .linksPerOrigin = linkLimits.linksFromOneAddress}, steadyTime),
      // What is left over, as when a crowd connects again as fast as it is taken in, waits for the next turn behind
      // the links that the server holds.
      entrance_(
          context, "battle server", address, listenPort, [this](tcp::socket&& socket) { Admit(std::move(socket)); },
          std::min(linkLimits.links, kMostTakenInATurn)) {
  thread_ = std::thread([this] { context.run(); });
}

BattleServer::Hall::~Hall() {
  context.stop();
  thread_.join();
}

void BattleServer::Hall::Admit(tcp::socket&& socket) {
  // One reset while it waited to be taken is no game's, and must not have a link make way for it.
  asio::error_code reset;
  socket.remote_endpoint(reset);
  if (reset) return;
  const std::string origin = OriginOf(socket);
  // Those that wait take the places that have come free first. A place they cannot take, such as one that the
  // newcomer's own address or a larger share gives up, is the newcomer's at once: a game that connects again must not
  // wait behind a stranger for the place that its old link holds.
  ServeWaiting();
  switch (MakeRoom(origin)) {
    case Room::Made: return LetIn(std::move(socket));
    case Room::Later: return Wait(std::move(socket), origin);
    case Room::None:
      spdlog::debug("the battle server turns away a link from {}: no place may make way for it", origin);
      return;
  }
}

void BattleServer::Hall::Wait(tcp::socket&& socket, const std::string& origin) {
  const SteadyClock::time_point now = steadyTime();
  // A game that gave up on its welcome and searches again must not find its own closed connection in its way.
  if (waitingOrigins_.contains(origin)) {
    const auto own = std::ranges::find(waiting_, origin, &Waiting::origin);
    if (IsGone(*own, now)) Forget(own);
  }
  // A full line is looked over once a turn at most, so that a crowd turned away there costs the server no look at
  // every connection that waits; between those a newcomer has the newest few looked at, which a crowd that closes in
  // a storm came last to.
  if (waiting_.size() >= limits.waitingLinks) {
    if (!std::exchange(sweptThisTurn_, true)) {
      SweepWaiting();
    } else {
      for (size_t looks = 0; looks < kNewestLooks && !waiting_.empty(); ++looks) {
        const auto newest = std::prev(waiting_.end());
        if (IsGone(*newest, now)) Forget(newest);
      }
    }
  }
  if (waiting_.size() >= limits.waitingLinks || waitingOrigins_.contains(origin)) {
    spdlog::debug("the battle server turns away a link from {}: it would wait beside too many", origin);
    return;
  }
  waitingOrigins_.insert(origin);
  waiting_.push_back({.socket = std::move(socket), .origin = origin, .since = steadyTime()});
  if (!std::exchange(ticking_, true)) AwaitTick();
}

bool BattleServer::Hall::IsGone(Waiting& waiting, SteadyClock::time_point now) {
  // A close or a reset shows beside a login that is still unread, which a read would come to only after it.
  pollfd look{.fd = waiting.socket.native_handle(), .events = POLLIN | POLLRDHUP, .revents = 0};
  if (poll(&look, 1, 0) < 0) return false;
  if ((look.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return true;
  return (look.revents & POLLIN) == 0 && now >= waiting.since + limits.loginGrace;
}

std::deque<BattleServer::Hall::Waiting>::iterator BattleServer::Hall::Forget(std::deque<Waiting>::iterator waiting) {
  spdlog::debug("the battle server forgets a waiting link from {}: it is closed or silent", waiting->origin);
  waitingOrigins_.erase(waiting->origin);
  return waiting_.erase(waiting);
}

void BattleServer::Hall::SweepWaiting() {
  const SteadyClock::time_point now = steadyTime();
  for (auto each = waiting_.begin(); each != waiting_.end();) {
    each = IsGone(*each, now) ? Forget(each) : std::next(each);
  }
}

void BattleServer::Hall::PlaceMayFree() {
  if (waiting_.empty() || std::exchange(serving_, true)) return;
  asio::post(context, [this] {
    serving_ = false;
    ServeWaiting();
  });
}

void BattleServer::Hall::ServeWaiting() {
  while (!waiting_.empty()) {
    const Room room = MakeRoom(waiting_.front().origin);
    if (room == Room::Later) return;
    Waiting first = std::move(waiting_.front());
    waiting_.pop_front();
    waitingOrigins_.erase(first.origin);
    if (room == Room::Made) LetIn(std::move(first.socket));
  }
}

void BattleServer::Hall::LetIn(tcp::socket&& socket) {
  auto link = std::make_shared<Link>(*this, std::move(socket), serial_++);
  {
    const std::lock_guard lock(mutex);
    links.emplace(link->serial, link);
    admission_.Add(link->serial, link->Origin());
  }
  link->Start();
  if (!std::exchange(ticking_, true)) AwaitTick();
}

BattleServer::Hall::Room BattleServer::Hall::MakeRoom(const std::string& origin) {
  bool mayFree = false;
  const SteadyClock::time_point now = steadyTime();
  const auto judge = [this, &mayFree, now](Admission::LinkId serial) {
    const Link& link = *links.at(serial);
    if (link.IsSeated()) return std::optional<Admission::Standing>();
    mayFree = true;
    // A search is quiet while it waits, and a link that says what no search says is put to no use of a game's: it
    // makes way as a place that nobody uses, at any time and before every other, as does a new link that has said
    // nothing whole within its grace, and a search that has joined no room within a patience: a game joins its room
    // within one request of the game server. A new link is otherwise a search whose login may not have been read yet;
    // a link between two searches goes before both.
    if (link.HasSpokenOutOfTurn() || (link.MessageCount() == 0 && now >= link.quietSince + limits.loginGrace) ||
        (link.IsWaiting() && now >= link.quietSince + limits.patience))
      return std::optional(Admission::kReadiest);
    const bool isSearching = link.IsWaiting() || link.MessageCount() == 0;
    return std::optional(
        Admission::Standing{.rank = isSearching ? 1 : 0, .since = link.quietSince.time_since_epoch().count()});
  };
  // It stands below every link, so that at even shares it takes only a place that nobody uses.
  const Admission::Verdict verdict = admission_.Consider(origin, judge, Admission::Standing{.rank = -1});
  if (verdict.makingWay) {
    const bool isOriginFull = admission_.LinksOf(origin) >= limits.linksFromOneAddress;
    links.at(*verdict.makingWay)
        ->Drop(isOriginFull ? "its address has more links than any game needs" : "the server is full");
  }
  if (verdict.admitted) return Room::Made;
  const bool isOriginFull = admission_.LinksOf(origin) >= limits.linksFromOneAddress;
  return mayFree && !isOriginFull ? Room::Later : Room::None;
}

Allowance BattleServer::Hall::UnseatedAllowanceFor(const std::string& origin) {
  const SteadyClock::time_point now = steadyTime();
  while (!floods_.empty() && now >= floods_.front().first + limits.floodMemory) {
    const auto found = flooded_.find(floods_.front().second);
    if (found != flooded_.end() && found->second == floods_.front().first) flooded_.erase(found);
    floods_.pop_front();
  }
  const auto most = static_cast<double>(limits.unseatedBytes);
  const auto found = flooded_.find(origin);
  return {now, most, static_cast<double>(limits.unseatedBytesASecond),
          found == flooded_.end() ? most : std::min(most, static_cast<double>(limits.floodedBytes))};
}

void BattleServer::Hall::Flooded(const std::string& origin) {
  const SteadyClock::time_point now = steadyTime();
  flooded_[origin] = now;
  floods_.emplace_back(now, origin);
}

void BattleServer::Hall::Tick() {
  const SteadyClock::time_point now = steadyTime();
  while (!waiting_.empty() && now >= waiting_.front().since + limits.patience) {
    spdlog::debug("the battle server turns away a link from {}: no place came free", waiting_.front().origin);
    waitingOrigins_.erase(waiting_.front().origin);
    waiting_.pop_front();
  }
  SweepWaiting();
  sweptThisTurn_ = false;
  if (links.empty() && waiting_.empty()) {
    ticking_ = false;
    return;
  }
  // A new link that has said nothing whole within its grace makes way now.
  ServeWaiting();
  std::vector<std::shared_ptr<Link>> all;
  all.reserve(links.size());
  for (const auto& [serial, link] : links) all.push_back(link);
  for (const std::shared_ptr<Link>& link : all) link->DropIfLate(now);
  AwaitTick();
}

void BattleServer::Hall::AwaitTick() {
  tick_.expires_after(kTick);
  tick_.async_wait([this](asio::error_code error) {
    if (!error) Tick();
  });
}

void BattleServer::Hall::Remove(Link& link) {
  const std::lock_guard lock(mutex);
  rooms.Leave(link);
  admission_.Remove(link.serial);
  links.erase(link.serial);
  PlaceMayFree();
}

BattleServer::BattleServer(Matchmaker& matchmaker, const std::string& address, int port, const BattleLimits& limits,
                           SteadyTime steadyTime)
    : hall_(std::make_unique<Hall>(matchmaker, address, port, limits, std::move(steadyTime))) {}

BattleServer::~BattleServer() = default;

int BattleServer::Port() const { return hall_->Port(); }

std::optional<size_t> BattleServer::AnswerLength(int clientPort, size_t heard) const {
  const std::lock_guard lock(hall_->mutex);
  for (const auto& [serial, link] : hall_->links) {
    if (link->clientPort == clientPort && link->heard >= heard) return link->written;
  }
  return std::nullopt;
}

std::optional<size_t> BattleServer::AnswerLength(const std::string& clientAddress, int clientPort, size_t heard) const {
  const std::lock_guard lock(hall_->mutex);
  for (const auto& [serial, link] : hall_->links) {
    if (link->clientPort == clientPort && link->clientAddress == clientAddress && link->heard >= heard)
      return link->written;
  }
  return std::nullopt;
}

}  // namespace Server
