/*
 * Puts an HTTP port on loopback under load from raw sockets: up to three threads hold silent
 * connections, send requests byte by byte and send long header blocks. Each thread loops while
 * Going holds, connects through Open and reports through atomics, which the test may read at any
 * time. Exchange and Eventually work without a siege: the one makes a single request, the other
 * waits for a condition.
 */
#include "support/Siege.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kIdleCheck{100};
/// All the attackers together open no more connections than this.
constexpr int kMostConnections = 200'000;
constexpr size_t kHeaderLineBytes = 1024;
constexpr std::string_view kSlowRequest = "POST /server/status HTTP/1.1\r\nHost: siege\r\nX-Slow: ";

/// Closes with a reset: a close from this side would hold its local port for a minute, and the sieges of a whole run
/// of the tests open enough connections to use up the ports that the system hands out.
void HangUp(int link) {
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(link, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  close(link);
}

/// A connection from `from`, or -1.
int Connect(int port, const std::string& from) {
  const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 leaves the local port to the system; the address is what lets one machine look like
  // several clients.
  sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {inet_addr(from.c_str())}, .sin_zero = {}};
  sockaddr_in remote{.sin_family = AF_INET,
                     .sin_port = htons(static_cast<uint16_t>(port)),
                     .sin_addr = {htonl(INADDR_LOOPBACK)},
                     .sin_zero = {}};
  if (link >= 0 && bind(link, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
      connect(link, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) {
    return link;
  }
  if (link >= 0) HangUp(link);
  return -1;
}

/// Whether the server has closed the connection, or sent something, which it only does before it closes.
bool HasEnded(int link) {
  pollfd state{.fd = link, .events = POLLIN | POLLRDHUP, .revents = 0};
  // With a timeout of 0 this looks and does not wait. A link of -1 counts as ended, so KeepIdle
  // treats a failed opening like a closed connection.
  return link < 0 || poll(&state, 1, 0) != 0;
}

// One send may take only part of the bytes, so it goes on with the rest. MSG_NOSIGNAL makes a
// closed link a failed call, where SIGPIPE would end the test program.
bool SendAll(int link, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

/// The status of the HTTP answer waiting on the link, or 0.
int StatusWaiting(int link) {
  char start[16] = {};
  const ssize_t got = recv(link, start, sizeof start - 1, MSG_DONTWAIT);
  // The status begins at the tenth character: of "HTTP/1.1 431 " atoi reads "431" and stops at the
  // space. An error or fewer than ten bytes gives 0.
  return got > 9 ? std::atoi(start + 9) : 0;
}

}  // namespace

Siege::Siege(int port, const SiegePlan& plan) : port_(port), end_(SteadyClock::now() + plan.mostTime) {
  // Each thread has its own copy of the plan, as the caller's may be gone before the siege ends.
  if (plan.idleLinks > 0) attackers_.emplace_back([this, plan] { KeepIdle(plan); });
  if (plan.slowClients > 0) attackers_.emplace_back([this, plan] { SendSlowly(plan); });
  if (plan.headerBytes > 0) attackers_.emplace_back([this, plan] { GrowHeaders(plan); });
  if (plan.idleLinks == 0) idleReady_ = true;
}

Siege::~Siege() {
  stop_ = true;
  // Destroying a jthread joins it, so the members outlive their users. A slow client's thread may
  // first sleep out its `slowInterval`.
  attackers_.clear();
}

bool Siege::Going() const { return !stop_ && SteadyClock::now() < end_ && opened_ < kMostConnections; }

// Counts attempts and not successes, so a port that refuses connections also uses up the limit in
// Going.
int Siege::Open(const std::string& from) {
  ++opened_;
  return Connect(port_, from);
}

void Siege::WaitUntilIdleLinksAreOpen() const {
  while (!idleReady_ && Going()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

int Siege::OpenIdleLinks() const { return idleOpen_; }

void Siege::KeepIdle(const SiegePlan& plan) {
  std::vector<int> links(static_cast<size_t>(plan.idleLinks), -1);
  const auto from = [&](size_t i) { return plan.idleFrom[i % plan.idleFrom.size()]; };
  for (size_t i = 0; i < links.size() && Going(); ++i) links[i] = Open(from(i));
  idleReady_ = true;
  while (Going()) {
    std::this_thread::sleep_for(kIdleCheck);
    // All are looked at before any is opened again, which would make the server close another.
    std::vector<size_t> ended;
    for (size_t i = 0; i < links.size(); ++i) {
      if (HasEnded(links[i])) ended.push_back(i);
    }
    // Counted before any is opened again: of 100 links with 30 ended it is 70, even if all 30 come
    // back at once.
    idleOpen_ = static_cast<int>(links.size() - ended.size());
    ++looks_;
    for (const size_t i : ended) {
      // A link at -1 was not open, so it is not counted as closed by the server at each look.
      if (links[i] >= 0) {
        HangUp(links[i]);
        ++closedIdle_;
      }
      links[i] = plan.reopen ? Open(from(i)) : -1;
    }
  }
  for (const int link : links) {
    if (link >= 0) HangUp(link);
  }
}

void Siege::SendSlowly(const SiegePlan& plan) {
  struct Client {
    int link = -1;
    size_t sent = 0;
    SteadyClock::time_point start;
  };
  std::vector<Client> clients(static_cast<size_t>(plan.slowClients));
  while (Going()) {
    for (Client& client : clients) {
      const bool ended = client.link >= 0 && HasEnded(client.link);
      // After kSlowRequest the header value goes on with 'a', so the request is never complete.
      const char next = client.sent < kSlowRequest.size() ? kSlowRequest[client.sent] : 'a';
      if (!ended && client.link >= 0 && send(client.link, &next, 1, MSG_NOSIGNAL) == 1) {
        ++client.sent;
        continue;
      }
      if (client.link >= 0) {
        const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - client.start);
        longestSlowLink_ = std::max(longestSlowLink_.load(), static_cast<long>(lasted.count()));
        HangUp(client.link);
        ++closedSlow_;
      }
      // Before the server can take the connection and start the time of its request.
      const SteadyClock::time_point start = SteadyClock::now();
      client = {.link = Open("127.0.0.1"), .sent = 0, .start = start};
    }
    std::this_thread::sleep_for(plan.slowInterval);
  }
  for (const Client& client : clients) {
    if (client.link >= 0) HangUp(client.link);
  }
}

void Siege::GrowHeaders(const SiegePlan& plan) {
  // 8 bytes of name, 1014 of 'a' and 2 of line end make 1024. No empty line follows, so the header
  // block stays unfinished.
  const std::string line = "X-Grow: " + std::string(kHeaderLineBytes - 10, 'a') + "\r\n";
  while (Going()) {
    const int link = Open("127.0.0.1");
    if (link < 0) break;
    size_t sent = 0;
    bool sending = SendAll(link, "GET / HTTP/1.1\r\nHost: siege\r\n");
    while (sending && sent < plan.headerBytes && Going() && !HasEnded(link)) {
      sending = SendAll(link, line);
      sent += line.size();
    }
    mostHeaderBytes_ = std::max(mostHeaderBytes_.load(), sent);
    // Read before HangUp, whose reset discards it. Without an answer the last status stays.
    if (const int status = StatusWaiting(link)) headerStatus_ = status;
    HangUp(link);
    headerDone_ = true;
  }
  headerDone_ = true;
}

int Siege::HeaderStatus() const { return headerStatus_; }

std::string Exchange(int port, std::string_view request, std::string_view body, const std::string& from,
                     std::chrono::seconds patience) {
  const int link = Connect(port, from);
  std::string answer;
  // A server that says nothing does not hold the test for ever.
  const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
  setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  bool sent = link >= 0 && SendAll(link, request);
  std::array<char, 4096> bytes{};
  for (ssize_t got = 0; sent && (got = recv(link, bytes.data(), bytes.size(), 0)) > 0;) {
    answer.append(bytes.data(), static_cast<size_t>(got));
    // The body goes out once, after the first empty line: the exchange leaves `body` empty, so the
    // end of a later header sends nothing.
    if (!body.empty() && answer.ends_with("\r\n\r\n")) sent = SendAll(link, std::exchange(body, {}));
  }
  if (link >= 0) HangUp(link);
  return answer;
}

// Looks before it checks the time, so `holds` is asked at least once, even with a `within` of 0.
bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds within) {
  const SteadyClock::time_point end = SteadyClock::now() + within;
  while (!holds()) {
    if (SteadyClock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace Testing
