#include "server/match/BattleServer.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <spdlog/spdlog.h>

#include "server/match/Rooms.h"
#include "server/net/Admission.h"
#include "server/net/Entrance.h"

namespace Server {
namespace {

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

/// How much a link may write: hundreds of times what a battle does, which leaves room for one that runs flat out.
class Allowance {
 public:
  bool Spend(size_t bytes) {
    const SteadyClock::time_point now = SteadyClock::now();
    const std::chrono::duration<double> passed = now - std::exchange(last_, now);
    left_ = std::min(left_ + passed.count() * kBytesASecond, kMostBytes) - static_cast<double>(bytes);
    return left_ >= 0;
  }

 private:
  static constexpr double kMostBytes = 1 << 20;
  static constexpr double kBytesASecond = 256 << 10;

  double left_ = kMostBytes;
  SteadyClock::time_point last_ = SteadyClock::now();
};

std::string OriginOf(const tcp::socket& socket) {
  asio::error_code ignored;
  return Server::OriginOf(socket.remote_endpoint(ignored).address());
}

}  // namespace

/// Accepts the links and owns them.
class BattleServer::Hall {
 public:
  Hall(Matchmaker& matchmaker, const std::string& address, int listenPort, const BattleLimits& linkLimits);
  ~Hall();

  int Port() const { return entrance_.Port(); }
  /// The link leaves its room and the server.
  void Remove(Link& link);

  asio::io_context context;
  const BattleLimits limits;
  Rooms rooms;

  /// The server's thread holds it while it changes the links or their counts, for `AnswerLength` to read them.
  std::mutex mutex;
  /// By serial, the oldest first.
  std::map<uint64_t, std::shared_ptr<Link>> links;

 private:
  void Admit(tcp::socket&& socket);
  /// Whether a newcomer from there fits. When that address has no place left, its link that has been silent longest
  /// makes way, unless it is seated in a match: a player between two searches connects again for the next. When the
  /// server has none, the addresses that hold the most give it, as the `Admission` says. False when all those places
  /// belong to matches, or when the shares are even and the address has just taken one.
  bool MakeRoom(const std::string& origin);

  Admission admission_;
  uint64_t serial_ = 0;
  Entrance entrance_;
  std::thread thread_;
};

/// One client's socket. Its pending handlers share it.
class BattleServer::Link : public Visitor, public std::enable_shared_from_this<Link> {
 public:
  Link(Hall& hall, tcp::socket&& socket, uint64_t serial)
      : Visitor(OriginOf(socket)), serial(serial), hall_(hall), socket_(std::move(socket)), deadline_(hall.context) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.set_option(tcp::socket::keep_alive(true), ignored);
    clientPort = socket_.remote_endpoint(ignored).port();
  }

  void Start() {
    Watch();
    Read();
  }

  void Write(std::string_view bytes) override {
    quietSince = SteadyClock::now();
    waiting_ += bytes;
    written += bytes.size();
    Flush();
  }
  size_t Backlog() const override { return waiting_.size() + sending_.size(); }

  void Drop(std::string_view reason) {
    if (!socket_.is_open()) return;
    const std::shared_ptr<Link> self = shared_from_this();  // for the rest of this, once the hall has let it go
    spdlog::debug("the battle server closes a link from {}: {}", Origin(), reason);
    asio::error_code ignored;
    socket_.close(ignored);
    deadline_.cancel();
    hall_.Remove(*this);
  }

  const uint64_t serial;
  int clientPort = 0;
  size_t heard = 0;
  size_t written = 0;
  /// When it last finished a message, or was relayed one, or connected. A player who only watches the other is still
  /// in a live match.
  SteadyClock::time_point quietSince = SteadyClock::now();

 private:
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t count) {
      if (error || !self->socket_.is_open()) return self->Drop("it has gone");
      if (!self->allowance_.Spend(count)) return self->Drop("it floods");
      if (!self->Hear({self->buffer_.data(), count})) return self->Drop("it breaks the protocol");
      self->Read();
    });
  }

  bool Hear(std::string_view bytes) {
    const std::lock_guard lock(hall_.mutex);
    const size_t messagesBefore = MessageCount();
    const bool wasBetweenMessages = IsBetweenMessages();
    if (!hall_.rooms.Hear(*this, bytes)) return false;
    heard += bytes.size();

    const SteadyClock::time_point now = SteadyClock::now();
    const bool hasSpoken = MessageCount() != messagesBefore;
    if (hasSpoken) quietSince = now;
    if (IsInMidMessage() && (hasSpoken || wasBetweenMessages)) messageBegan_ = now;
    if (Deadline() < deadline_.expiry()) Watch();
    return true;
  }

  bool IsBetweenMessages() const { return MessageCount() > 0 && !IsInMidMessage(); }

  /// The first message, and any that has begun, must end within the patience; after that comes the silence.
  SteadyClock::time_point Deadline() const {
    const SteadyClock::time_point quiet = quietSince + hall_.limits.silence;
    return IsBetweenMessages() ? quiet : std::min(quiet, messageBegan_ + hall_.limits.patience);
  }

  /// The timer waits for the deadline as it was set; one that has moved on since sets it again.
  void Watch() {
    deadline_.expires_at(Deadline());
    deadline_.async_wait([self = shared_from_this()](asio::error_code error) {
      if (error || !self->socket_.is_open()) return;
      const SteadyClock::time_point now = SteadyClock::now();
      if (now < self->Deadline()) return self->Watch();
      self->Drop(now >= self->quietSince + self->hall_.limits.silence ? "nothing has passed on it for too long"
                                                                      : "it never ends its message");
    });
  }

  void Flush() {
    if (!sending_.empty() || waiting_.empty()) return;
    sending_.swap(waiting_);
    asio::async_write(socket_, asio::buffer(sending_), [self = shared_from_this()](asio::error_code, size_t) {
      // The reading side finds out about a failure, after what the client still had to say.
      self->sending_.clear();
      self->Flush();
    });
  }

  Hall& hall_;
  tcp::socket socket_;
  asio::steady_timer deadline_;
  SteadyClock::time_point messageBegan_ = quietSince;
  Allowance allowance_;
  std::array<char, Rooms::kLongestMessage> buffer_{};
  std::string sending_;
  std::string waiting_;
};

BattleServer::Hall::Hall(Matchmaker& matchmaker, const std::string& address, int listenPort,
                         const BattleLimits& linkLimits)
    : limits(linkLimits),
      rooms(matchmaker, linkLimits),
      admission_({.links = linkLimits.links, .linksPerOrigin = linkLimits.linksFromOneAddress}),
      entrance_(context, "battle server", address, listenPort,
                [this](tcp::socket&& socket) { Admit(std::move(socket)); }) {
  thread_ = std::thread([this] { context.run(); });
}

BattleServer::Hall::~Hall() {
  context.stop();
  thread_.join();
}

void BattleServer::Hall::Admit(tcp::socket&& socket) {
  auto link = std::make_shared<Link>(*this, std::move(socket), serial_++);
  if (!MakeRoom(link->Origin())) {
    spdlog::debug("the battle server turns away a link from {}: no place may make way for it", link->Origin());
    return;
  }
  {
    const std::lock_guard lock(mutex);
    links.emplace(link->serial, link);
    admission_.Add(link->serial, link->Origin());
  }
  link->Start();
}

bool BattleServer::Hall::MakeRoom(const std::string& origin) {
  const Admission::Verdict verdict = admission_.Consider(origin, [this](Admission::LinkId serial) {
    const Link& link = *links.at(serial);
    return link.IsSeated() ? std::nullopt
                           : std::optional(Admission::Standing{.since = link.quietSince.time_since_epoch().count()});
  });
  if (verdict.makingWay) {
    const bool isOriginFull = admission_.LinksOf(origin) >= limits.linksFromOneAddress;
    links.at(*verdict.makingWay)
        ->Drop(isOriginFull ? "its address has more links than any game needs" : "the server is full");
  }
  return verdict.admitted;
}

void BattleServer::Hall::Remove(Link& link) {
  const std::lock_guard lock(mutex);
  rooms.Leave(link);
  admission_.Remove(link.serial);
  links.erase(link.serial);
}

BattleServer::BattleServer(Matchmaker& matchmaker, const std::string& address, int port, const BattleLimits& limits)
    : hall_(std::make_unique<Hall>(matchmaker, address, port, limits)) {}

BattleServer::~BattleServer() = default;

int BattleServer::Port() const { return hall_->Port(); }

std::optional<size_t> BattleServer::AnswerLength(int clientPort, size_t heard) const {
  const std::lock_guard lock(hall_->mutex);
  for (const auto& [serial, link] : hall_->links) {
    if (link->clientPort == clientPort && link->heard >= heard) return link->written;
  }
  return std::nullopt;
}

}  // namespace Server
