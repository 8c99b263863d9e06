#include "support/Wire.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

namespace Testing {

Wire::Wire(int port, const char* from, std::chrono::seconds patience)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval wait{.tv_sec = patience.count()};
  const int yes = 1;
  setsockopt(Number(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  setsockopt(Number(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  setsockopt(Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // It closes with a reset: a close from either side would hold its port for a minute, and the links of one run of
  // the tests would tie up ports by the thousand.
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(Number(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  // The port is chosen at the connection, as without an address, so that ports waiting out a closed link are reused.
  setsockopt(Number(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
  sockaddr_in source{.sin_family = AF_INET};
  if (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
      bind(Number(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
    throw std::system_error(Platform::LastError(), fmt::format("the test cannot connect from {}", from));
  }
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::system_error(Platform::LastError(), "the test cannot connect");
  }
}

bool Wire::Write(std::string_view bytes) {
  return send(Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string Wire::ReadMessage() {
  while (unread_.find('@') == std::string::npos) {
    std::array<char, 4096> buffer;
    const ssize_t count = recv(Number(), buffer.data(), buffer.size(), 0);
    if (count < 0 && errno == EAGAIN) throw std::runtime_error("no message came, and the link is still open");
    if (count <= 0) return {};
    unread_.append(buffer.data(), static_cast<size_t>(count));
  }
  std::string message = unread_.substr(0, unread_.find('@') + 1);
  unread_.erase(0, message.size());
  return message;
}

void Wire::AwaitClose() {
  while (!ReadMessage().empty()) {
  }
}

bool AllowOpenFiles(size_t count) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max < count) return false;
  limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, count);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

}  // namespace Testing
