#include "platform/net/AsioSockets.h"

#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace Platform {
namespace {

using asio::ip::tcp;

constexpr std::chrono::seconds kConnectPatience{10};
constexpr std::chrono::seconds kAnswerPatience{10};
constexpr std::chrono::microseconds kAnswerPollInterval{20};
/// A peer that floods the link does not hold up the tick.
constexpr int kMostEventsInATick = 32;
/// A peer that has left this much unread is taken for dead.
constexpr size_t kMostUnsentBytes = size_t{4} << 20;

bool IsFailure(const asio::error_code& error) { return error && error != asio::error::would_block; }

std::optional<tcp::endpoint> ParseEndpoint(std::string_view address, int port) {
  asio::error_code error;
  const auto ip = asio::ip::make_address(address, error);
  if (error || port < 1 || port > std::numeric_limits<uint16_t>::max()) return std::nullopt;
  return tcp::endpoint(ip, static_cast<uint16_t>(port));
}

}  // namespace

/// One attempt to connect, and the socket that comes of it. The handlers of the attempt share it.
class AsioSockets::Link : public std::enable_shared_from_this<Link> {
 public:
  explicit Link(asio::io_context& context) : socket_(context), deadline_(context) {}

  void Connect(std::string_view address, int port) {
    const auto endpoint = ParseEndpoint(address, port);
    if (!endpoint) {
      outcome_ = asio::error::invalid_argument;
      return;
    }
    serverPort_ = port;
    socket_.async_connect(*endpoint,
                          [self = shared_from_this()](asio::error_code result) { self->EndConnecting(result); });
    deadline_.expires_after(kConnectPatience);
    deadline_.async_wait([self = shared_from_this()](auto) { self->EndConnecting(asio::error::timed_out); });
  }

  /// Empty while it is connecting.
  const std::optional<asio::error_code>& Outcome() const { return outcome_; }
  bool IsBroken() const { return broken_; }

  /// Writes what is still unsent and then these bytes, as far as the socket takes them now.
  void Write(std::string_view bytes = {}) {
    unsent_ += bytes;
    written_ += bytes.size();
    if (unsent_.empty()) return;
    asio::error_code error;
    unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    // The reading side finds out about a failure, after what the peer still had to say.
    if (IsFailure(error)) unsent_.clear();
    if (unsent_.size() > kMostUnsentBytes) broken_ = true;
  }

  /// Empty when nothing has arrived.
  std::string_view Read() {
    asio::error_code error;
    const size_t count = socket_.read_some(asio::buffer(buffer_), error);
    if (IsFailure(error)) broken_ = true;
    read_ += count;
    return {buffer_.data(), count};
  }

  /// False while a server on that port still owes this link some of its answer.
  bool HoldsAnswer(int serverPort, const AnswerLength& answerLength) {
    if (serverPort != serverPort_) return true;
    Write();
    asio::error_code error;
    const auto length = answerLength(socket_.local_endpoint(error).port(), written_);
    if (length) return read_ + socket_.available(error) >= *length || error;
    // A server that has hung up knows the link no more.
    socket_.receive(asio::buffer(buffer_), tcp::socket::message_peek, error);
    return IsFailure(error);
  }

  void Close() {
    asio::error_code ignored;
    socket_.close(ignored);
    deadline_.cancel();
  }

 private:
  void EndConnecting(asio::error_code error) {
    if (outcome_) return;
    deadline_.cancel();
    if (!error) socket_.non_blocking(true, error);
    if (!error) socket_.set_option(tcp::no_delay(true), error);
    outcome_ = error;
  }

  tcp::socket socket_;
  asio::steady_timer deadline_;
  std::optional<asio::error_code> outcome_;
  int serverPort_ = 0;
  size_t written_ = 0;
  size_t read_ = 0;
  std::string unsent_;
  std::array<char, Engine::TcpClient::kLongestRead> buffer_{};
  bool broken_ = false;
};

struct AsioSockets::Shared {
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
  std::vector<Engine::Ref<Client>> clients;
};

class AsioSockets::Client : public Engine::TcpClient, public Engine::Object {
 public:
  explicit Client(asio::io_context& context) : context_(context) {}
  ~Client() override { DropLink(); }

  void Open(std::string_view address, int port) override {
    if (link_) return;
    link_ = std::make_shared<Link>(context_);
    link_->Connect(address, port);
  }
  bool IsOpen() const override { return open_; }
  void Send(std::string_view bytes) override {
    if (open_) link_->Write(bytes);
  }
  void Close() override {
    closeUntold_ = closeUntold_ || open_;
    DropLink();
  }

  bool IsConnecting() const { return link_ && !link_->Outcome(); }
  bool HoldsAnswer(int serverPort, const AnswerLength& answerLength) const {
    return !open_ || link_->HoldsAnswer(serverPort, answerLength);
  }

  /// Raises one event, whose handlers may destroy this client. False when no further one is due in this tick.
  bool RaiseNextEvent() {
    if (std::exchange(closeUntold_, false)) {
      closed.Raise();
      return true;
    }
    if (!link_ || IsConnecting()) return false;
    if (open_) return RaiseTraffic();
    RaiseOutcome();
    // Reading now would race with the answer to what the handler has just written, and no two runs would agree.
    return false;
  }

 private:
  void RaiseOutcome() {
    if (const asio::error_code error = *link_->Outcome()) {
      DropLink();
      failed.Raise(error.message());
    } else {
      open_ = true;
      opened.Raise();
    }
  }

  bool RaiseTraffic() {
    const std::shared_ptr<Link> link = link_;  // it holds the bytes while the handlers run
    link->Write();
    if (const std::string_view bytes = link->Read(); !bytes.empty()) {
      received.Raise(bytes);
      return true;
    }
    if (!link->IsBroken()) return false;
    DropLink();
    closed.Raise();
    return true;
  }

  void DropLink() {
    if (link_) link_->Close();
    link_.reset();
    open_ = false;
  }

  asio::io_context& context_;
  std::shared_ptr<Link> link_;
  bool open_ = false;
  bool closeUntold_ = false;
};

AsioSockets::AsioSockets() : shared_(std::make_unique<Shared>()) {}
AsioSockets::~AsioSockets() = default;

std::unique_ptr<Engine::TcpClient> AsioSockets::MakeTcpClient() {
  auto client = std::make_unique<Client>(shared_->context);
  std::erase_if(shared_->clients, [](const auto& known) { return !known; });
  shared_->clients.emplace_back(client.get());
  return client;
}

bool AsioSockets::IsEndpoint(std::string_view address, int port) const {
  return ParseEndpoint(address, port).has_value();
}

void AsioSockets::Deliver() {
  if (shared_->clients.empty()) return;
  shared_->context.poll();
  for (const auto& client : std::vector(shared_->clients)) {
    for (int events = 0; events < kMostEventsInATick && client && client->RaiseNextEvent(); ++events) {
    }
  }
}

void AsioSockets::Settle() {
  for (const auto& client : shared_->clients) {
    while (client && client->IsConnecting()) shared_->context.run_one();
  }
}

void AsioSockets::AwaitAnswers(int serverPort, const AnswerLength& answerLength) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
  for (const auto& client : shared_->clients) {
    while (client && !client->HoldsAnswer(serverPort, answerLength) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kAnswerPollInterval);
    }
  }
}

}  // namespace Platform
