#include "match/Network.h"

#include <list>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>

#include "support/GameClient.h"
#include "support/Listener.h"
#include "support/Wire.h"

namespace Testing {
namespace {

/// How long a request to the server may take, on a machine that runs two games and the server at once.
constexpr std::chrono::seconds kServerPatience{30};

/// One direction of a link.
struct Flow {
  void Step(Network::Quality quality, std::mt19937& random) {
    std::array<char, 4096> buffer;
    ssize_t read = 0;
    while ((read = recv(from, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0) {
      waiting.append(buffer.data(), static_cast<size_t>(read));
    }
    const bool hasEnded = read == 0 || errno != EAGAIN;
    const size_t count = quality == Network::Quality::Good ? waiting.size() : DrawShare(random);
    if (count > 0) send(to, waiting.data(), count, MSG_NOSIGNAL);
    waiting.erase(0, count);
    if (hasEnded && waiting.empty()) shutdown(to, SHUT_WR);
  }

  size_t DrawShare(std::mt19937& random) {
    // Never so long that a search would give up.
    stalls = random() % 2 == 0 && stalls < 3 ? stalls + 1 : 0;
    return stalls > 0 ? 0 : std::min(waiting.size(), 1 + waiting.size() / 3 + random() % (waiting.size() + 8));
  }

  int from;
  int to;
  std::string waiting{};
  int stalls = 0;
};

struct Passage {
  Passage(int gameSocket, int battlePort) : game(gameSocket), server(battlePort) {
    const int yes = 1;
    setsockopt(game.Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  }

  Platform::Descriptor game;
  Wire server;
  Flow up{game.Number(), server.Number()};
  Flow down{server.Number(), game.Number()};
};

}  // namespace

struct Network::State {
  void Forward(const httplib::Request& request, httplib::Response& response) const {
    const HttpAnswer reply = SendRequest(serverUrl + request.path.substr(1), "POST", request.body, kServerPatience);
    if (reply.status == 0) {
      response.status = 502;
      return;
    }
    std::string body = reply.body;
    const auto portKey = [](int port) { return fmt::format(R"(serverPort\":{})", port); };
    if (const size_t at = body.find(portKey(battlePort)); at != std::string::npos) {
      body.replace(at, portKey(battlePort).size(), portKey(door.Port()));
    }
    response.set_content(body, "application/json");
  }

  /// The server has one thread, so by its answer to the probe it has had a turn. It needs one each to accept a link,
  /// to read it, to write the first message and to write those that queued behind that.
  void AwaitServer() {
    bool mayReconnect = true;
    for (int turn = 0; turn < 4; ++turn) {
      probe->Write("000000000000");
      if (!probe->ReadMessage().empty()) continue;
      // The server has stopped, or has closed the probe to make room for newer links.
      if (!std::exchange(mayReconnect, false) || !ReconnectProbe()) return;
      --turn;
    }
  }

  bool ReconnectProbe() {
    try {
      probe = std::make_unique<Wire>(battlePort);
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

  std::string serverUrl;
  int battlePort;
  Quality quality;
  std::unique_ptr<Wire> probe = std::make_unique<Wire>(battlePort);
  Listener door{};
  std::list<Passage> passages{};
  std::mt19937 random{8};
  std::string url{};
  httplib::Server http{};
  std::jthread thread{};
};

Network::Network(const std::string& serverUrl, int battlePort, Quality quality)
    : state_(new State{serverUrl, battlePort, quality}) {
  httplib::Server& http = state_->http;
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1);
  http.Post(".*", [this](const auto& request, auto& response) { state_->Forward(request, response); });
  state_->url = fmt::format("http://127.0.0.1:{}/", http.bind_to_any_port("127.0.0.1"));
  state_->thread = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

Network::~Network() { state_->http.stop(); }

const std::string& Network::Url() const { return state_->url; }

void Network::Step() {
  if (const std::optional<int> game = state_->door.TakeWaiting())
    state_->passages.emplace_back(*game, state_->battlePort);
  for (Passage& passage : state_->passages) passage.up.Step(state_->quality, state_->random);
  state_->AwaitServer();
  for (Passage& passage : state_->passages) passage.down.Step(state_->quality, state_->random);
}

}  // namespace Testing
