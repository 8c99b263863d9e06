#include "support/Swarm.h"

#include <array>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Testing {
namespace {

using asio::ip::tcp;

/// After a connection has failed, as when the listening queue is full.
constexpr std::chrono::milliseconds kRetry{5};
/// The far end of each link, the test's own, and a few more.
constexpr size_t kSpareFiles = 256;
/// Addresses of one 127.N.x.y network that skip no x or y of 0.
constexpr int kHostsEach = 250;
/// How often a link that writes at a pace writes.
constexpr std::chrono::milliseconds kPour{10};

}  // namespace

struct Swarm::Loop {
  asio::io_context context;
  std::vector<std::shared_ptr<Link>> links;
};

/// One link of the swarm, again and again.
class Swarm::Link : public std::enable_shared_from_this<Link> {
 public:
  Link(Swarm& swarm, asio::io_context& context, std::string from)
      : swarm_(swarm), socket_(context), retry_(context), pour_(context), from_(asio::ip::make_address(from)) {
    const size_t each = swarm_.plan_.bytesASecond * kPour.count() / 1000;
    while (poured_.size() < each) poured_ += swarm_.plan_.piece;
  }
  ~Link() { Close(); }
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  void Open() {
    Close();
    ++opening_;
    std::error_code error;
    socket_.open(tcp::v4(), error);
    const int yes = 1;
    // The port is chosen at the connection, so that each address has all the ports to itself.
    setsockopt(socket_.native_handle(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    socket_.bind({from_, 0}, error);
    socket_.async_connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(swarm_.port_)},
                          [self = shared_from_this()](const std::error_code& failed) {
                            if (failed) return self->OpenLater();
                            ++self->swarm_.opened_;
                            self->swarm_.plan_.bytesASecond > 0 ? self->Pour() : self->Say();
                            self->Read();
                          });
  }

 private:
  /// With a reset: a close from this side would hold its port for a minute, and the server's.
  void Close() {
    if (!socket_.is_open()) return;
    std::error_code ignored;
    socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    socket_.close(ignored);
    heard_.clear();
  }

  void OpenLater() {
    Close();
    retry_.expires_after(kRetry);
    retry_.async_wait([self = shared_from_this()](const std::error_code& stopped) {
      if (!stopped) self->Open();
    });
  }

  void Say() {
    asio::async_write(socket_, asio::buffer(swarm_.plan_.piece),
                      [self = shared_from_this()](const std::error_code& error, size_t) {
                        if (!error && self->swarm_.plan_.vanish) self->Open();
                      });
  }

  /// Writes a share of the pace now and the next after a while, unless the last is still going.
  void Pour() {
    const uint64_t open = opening_;
    if (!writing_) {
      writing_ = true;
      asio::async_write(socket_, asio::buffer(poured_),
                        [self = shared_from_this()](const std::error_code&, size_t) { self->writing_ = false; });
    }
    pour_.expires_after(kPour);
    pour_.async_wait([self = shared_from_this(), open](const std::error_code& stopped) {
      if (!stopped && self->opening_ == open && self->socket_.is_open()) self->Pour();
    });
  }

  void Read() {
    socket_.async_read_some(asio::buffer(bytes_),
                            [self = shared_from_this()](const std::error_code& error, size_t count) {
                              if (error) {
                                if (self->swarm_.plan_.answerEnd.empty() && !self->heard_.empty())
                                  ++self->swarm_.answered_;
                                return error == asio::error::operation_aborted ? void() : self->Open();
                              }
                              self->Hear({self->bytes_.data(), count});
                              self->Read();
                            });
  }

  void Hear(std::string_view bytes) {
    heard_ += bytes;
    const std::string& end = swarm_.plan_.answerEnd;
    if (end.empty()) return;
    for (size_t found = heard_.find(end); found != std::string::npos; found = heard_.find(end)) {
      heard_.erase(0, found + end.size());
      ++swarm_.answered_;
      Say();
    }
  }

  Swarm& swarm_;
  tcp::socket socket_;
  asio::steady_timer retry_;
  asio::steady_timer pour_;
  asio::ip::address from_;
  std::string poured_;
  bool writing_ = false;
  /// Each opening of the link has its own pace.
  uint64_t opening_ = 0;
  std::array<char, 4096> bytes_{};
  std::string heard_;
};

Swarm::Swarm(int port, SwarmPlan plan) : port_(port), plan_(std::move(plan)), loop_(std::make_unique<Loop>()) {
  for (const std::string& from : plan_.from) {
    for (int link = 0; link < plan_.linksEach; ++link) {
      loop_->links.push_back(std::make_shared<Link>(*this, loop_->context, from));
    }
  }
  for (const auto& link : loop_->links) link->Open();
  thread_ = std::jthread([this] { loop_->context.run_for(plan_.mostTime); });
}

Swarm::~Swarm() {
  loop_->context.stop();
  thread_.join();
  // The links close with a reset as they go.
  loop_->links.clear();
}

bool Swarm::IsInFullSwing() const { return opened_ >= 2 * static_cast<int>(plan_.from.size()) * plan_.linksEach; }

size_t FilesFor(const SwarmPlan& plan) {
  return 2 * plan.from.size() * static_cast<size_t>(plan.linksEach) + kSpareFiles;
}

std::vector<std::string> LoopbackAddresses(int count, int first) {
  std::vector<std::string> addresses;
  addresses.reserve(static_cast<size_t>(count));
  for (int host = 0; host < count; ++host) {
    addresses.push_back(fmt::format("127.{}.{}.{}", first, 1 + host / kHostsEach, 1 + host % kHostsEach));
  }
  return addresses;
}

}  // namespace Testing
