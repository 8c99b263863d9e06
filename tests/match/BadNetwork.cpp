/*
 * Stands between the game and its servers and passes their traffic on, the battle's bytes in
 * random pieces with random pauses. Web requests are forwarded on a thread of their own, and
 * Forward changes the battle port in replies so that the game connects to the door here. Battle
 * bytes move only while Step is called, so the owner must keep calling it. The random numbers
 * start from a fixed seed.
 */
#include "match/BadNetwork.h"

#include <list>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/Listener.h"
#include "support/Wire.h"

namespace Testing {
namespace {

/// One direction of a link.
struct Flow {
  void Step(std::mt19937& random) {
    std::array<char, 4096> buffer;
    // Reads without blocking: once nothing is left, recv returns -1 and the loop ends, as it does
    // on the 0 of a closed connection.
    for (ssize_t count = 0; (count = recv(from, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0;) {
      waiting.append(buffer.data(), static_cast<size_t>(count));
    }
    // Never so long that a search would give up.
    stalls = random() % 2 == 0 && stalls < 3 ? stalls + 1 : 0;
    // After three stalled steps in a row the counter falls back to zero, and the next waiting
    // bytes go out.
    if (stalls > 0 || waiting.empty()) return;
    // With 9 bytes waiting this is 1 + 3 + (0 to 16), cut to 9: at least 4 bytes, often all.
    const size_t count = std::min(waiting.size(), 1 + waiting.size() / 3 + random() % (waiting.size() + 8));
    send(to, waiting.data(), count, MSG_NOSIGNAL);
    waiting.erase(0, count);
  }

  int from;
  int to;
  std::string waiting{};
  int stalls = 0;
};

struct Passage {
  Passage(int gameSocket, int battlePort) : game(gameSocket), server(battlePort) {
    const int yes = 1;
    // Otherwise the system could hold small pieces back and join them.
    setsockopt(game.Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  }

  Platform::Descriptor game;
  Wire server;
  // The flows copy the socket numbers, so they must be declared after the two sockets.
  Flow up{game.Number(), server.Number()};
  Flow down{server.Number(), game.Number()};
};

}  // namespace

struct BadNetwork::State {
  void Forward(const httplib::Request& request, httplib::Response& response) const {
    // Cuts the closing slash, which the address must have, because the request's path brings its
    // own.
    httplib::Client server(serverUrl.substr(0, serverUrl.size() - 1));
    server.set_tcp_nodelay(true);
    server.set_read_timeout(std::chrono::seconds(30));
    const auto reply = server.Post(request.path, request.body, "application/x-www-form-urlencoded");
    std::string body = reply ? reply->body : "";
    // The port stands in JSON that is itself quoted inside a string, hence the backslash before
    // the quote.
    const auto portKey = [](int port) { return fmt::format(R"(serverPort\":{})", port); };
    if (const size_t at = body.find(portKey(battlePort)); at != std::string::npos) {
      body.replace(at, portKey(battlePort).size(), portKey(door.Port()));
    }
    response.set_content(body, "application/json");
  }

  std::string serverUrl;
  int battlePort = 0;
  Listener door;
  std::list<Passage> passages;
  std::mt19937 random{8};
  std::string url;
  httplib::Server http;
  // Declared last and so destroyed first: it joins while the server it runs still exists.
  std::jthread thread;
};

BadNetwork::BadNetwork(const std::string& serverUrl, int battlePort) : state_(std::make_unique<State>()) {
  // Both are set before the thread starts, since Forward reads them there.
  state_->serverUrl = serverUrl;
  state_->battlePort = battlePort;
  httplib::Server& http = state_->http;
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1);
  http.Post(".*", [this](const auto& request, auto& response) { state_->Forward(request, response); });
  // Binding first yields the free port for the address before the thread begins to listen.
  state_->url = fmt::format("http://127.0.0.1:{}/", http.bind_to_any_port("127.0.0.1"));
  state_->thread = std::jthread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

// Ends the listening; otherwise joining the thread would wait forever.
BadNetwork::~BadNetwork() { state_->http.stop(); }

const std::string& BadNetwork::Url() const { return state_->url; }

void BadNetwork::Step() {
  if (const std::optional<int> game = state_->door.TakeWaiting())
    state_->passages.emplace_back(*game, state_->battlePort);
  for (Passage& passage : state_->passages) {
    passage.up.Step(state_->random);
    passage.down.Step(state_->random);
  }
}

}  // namespace Testing
