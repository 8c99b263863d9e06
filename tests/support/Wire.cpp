#include "support/Wire.h"

#include <array>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace Testing {

Wire::Wire(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval patience{.tv_sec = 30};
  const int yes = 1;
  setsockopt(Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(Number(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  setsockopt(Number(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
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

}  // namespace Testing
