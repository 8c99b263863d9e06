#include "server/match/BattleServer.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <spdlog/spdlog.h>

#include "server/match/Rooms.h"

namespace Server {
namespace {

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

/// Well below the usual limit of open files, which the game server shares.
constexpr size_t kMostLinks = 512;
constexpr std::chrono::milliseconds kAcceptRetry{100};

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

tcp::acceptor Listen(asio::io_context& context, const std::string& address, int port) {
  try {
    return {context, tcp::resolver(context).resolve(address, std::to_string(port)).begin()->endpoint()};
  } catch (const std::system_error& failure) {
    throw std::runtime_error(
        fmt::format("the battle server cannot listen on {} port {}: {}", address, port, failure.code().message()));
  }
}

}  // namespace

/// Accepts the links and owns them.
class BattleServer::Hall {
 public:
  Hall(Matchmaker& matchmaker, const std::string& address, int listenPort, std::chrono::milliseconds linkPatience);
  ~Hall();

  asio::io_context context;
  tcp::acceptor acceptor;
  const int port;
  const std::chrono::milliseconds patience;
  Rooms rooms;

  /// The server's thread holds it while it changes the set or the links' counts, for `AnswerLength` to read them.
  std::mutex mutex;
  std::set<std::shared_ptr<Link>> links;

 private:
  void Accept();

  asio::steady_timer retry_{context};
  std::thread thread_;
};

/// One client's socket. Its pending handlers share it.
class BattleServer::Link : public Visitor, public std::enable_shared_from_this<Link> {
 public:
  Link(Hall& hall, tcp::socket socket) : hall_(hall), socket_(std::move(socket)), deadline_(hall.context) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    socket_.set_option(tcp::socket::keep_alive(true), ignored);
    clientPort = socket_.remote_endpoint(ignored).port();
  }

  void Start() {
    SetDeadline();
    Read();
  }

  void Write(std::string_view bytes) override {
    waiting_ += bytes;
    written += bytes.size();
    Flush();
  }
  size_t Backlog() const override { return waiting_.size() + sending_.size(); }

  int clientPort = 0;
  size_t heard = 0;
  size_t written = 0;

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
    if (!hall_.rooms.Hear(*this, bytes)) return false;
    heard += bytes.size();

    if (!IsInMidMessage()) {
      hasDeadline_ = false;
    } else if (!hasDeadline_ || MessageCount() != messagesBefore) {
      SetDeadline();
    }
    return true;
  }

  void SetDeadline() {
    hasDeadline_ = true;
    deadline_.expires_after(hall_.patience);
    deadline_.async_wait([self = shared_from_this()](asio::error_code error) {
      if (error || !self->hasDeadline_ || self->deadline_.expiry() > SteadyClock::now()) return;
      self->Drop("it never ends its message");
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

  void Drop(std::string_view reason) {
    if (!socket_.is_open()) return;
    spdlog::debug("the battle server closes a link: {}", reason);
    const std::lock_guard lock(hall_.mutex);
    hall_.rooms.Leave(*this);
    asio::error_code ignored;
    socket_.close(ignored);
    deadline_.cancel();
    hall_.links.erase(shared_from_this());
  }

  Hall& hall_;
  tcp::socket socket_;
  asio::steady_timer deadline_;
  bool hasDeadline_ = false;
  Allowance allowance_;
  std::array<char, Rooms::kLongestMessage> buffer_{};
  std::string sending_;
  std::string waiting_;
};

BattleServer::Hall::Hall(Matchmaker& matchmaker, const std::string& address, int listenPort,
                         std::chrono::milliseconds linkPatience)
    : acceptor(Listen(context, address, listenPort)),
      port(acceptor.local_endpoint().port()),
      patience(linkPatience),
      rooms(matchmaker) {
  Accept();
  thread_ = std::thread([this] { context.run(); });
}

BattleServer::Hall::~Hall() {
  context.stop();
  thread_.join();
}

void BattleServer::Hall::Accept() {
  acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
    if (error) {  // out of descriptors, most likely
      retry_.expires_after(kAcceptRetry);
      retry_.async_wait([this](asio::error_code) { Accept(); });
      return;
    }
    if (const std::lock_guard lock(mutex); links.size() < kMostLinks) {
      (*links.insert(std::make_shared<Link>(*this, std::move(socket))).first)->Start();
    }
    Accept();
  });
}

BattleServer::BattleServer(Matchmaker& matchmaker, const std::string& address, int port,
                           std::chrono::milliseconds patience)
    : hall_(std::make_unique<Hall>(matchmaker, address, port, patience)) {}

BattleServer::~BattleServer() = default;

int BattleServer::Port() const { return hall_->port; }

std::optional<size_t> BattleServer::AnswerLength(int clientPort, size_t heard) const {
  const std::lock_guard lock(hall_->mutex);
  for (const auto& link : hall_->links) {
    if (link->clientPort == clientPort && link->heard >= heard) return link->written;
  }
  return std::nullopt;
}

}  // namespace Server
