#include "support/Listener.h"

#include <array>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace Testing {
namespace {

ssize_t Check(ssize_t result) {
  if (result < 0) throw std::system_error(Platform::LastError(), "the test's listener");
  return result;
}

}  // namespace

Listener::Listener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval patience{.tv_sec = 10};
  Check(setsockopt(socket_.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  Check(bind(socket_.Number(), reinterpret_cast<sockaddr*>(&address), size));
  Check(listen(socket_.Number(), SOMAXCONN));
  Check(getsockname(socket_.Number(), reinterpret_cast<sockaddr*>(&address), &size));
  port_ = ntohs(address.sin_port);
}

void Listener::Accept() { peer_.emplace(Check(accept(socket_.Number(), nullptr, nullptr))); }

std::optional<int> Listener::TakeWaiting() {
  pollfd waiting{.fd = socket_.Number(), .events = POLLIN};
  if (Check(poll(&waiting, 1, 0)) == 0) return std::nullopt;
  return Check(accept(socket_.Number(), nullptr, nullptr));
}

void Listener::Write(std::string_view bytes) { Check(send(peer_->Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL)); }

std::string Listener::Read() {
  std::array<char, 65536> buffer;
  return {buffer.data(), static_cast<size_t>(Check(recv(peer_->Number(), buffer.data(), buffer.size(), 0)))};
}

int ClosedPort() { return Listener().Port(); }

}  // namespace Testing
