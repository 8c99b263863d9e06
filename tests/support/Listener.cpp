/*
 * Plays a server by hand over plain loopback sockets. Binding to port 0 yields a free port; a
 * listener then accepts one peer, which Write and Read use, so a connection must be taken before
 * either. Every failed system call goes through Check and becomes an exception.
 */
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

int NewSocket() { return static_cast<int>(Check(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))); }

/// Binds the socket to a free loopback port, and answers which.
int BindToLoopback(const Platform::Descriptor& socket) {
  // The port stays zero, so the kernel picks a free one, and getsockname reads back which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  Check(bind(socket.Number(), reinterpret_cast<sockaddr*>(&address), size));
  Check(getsockname(socket.Number(), reinterpret_cast<sockaddr*>(&address), &size));
  return ntohs(address.sin_port);
}

}  // namespace

Listener::Listener() : socket_(NewSocket()) {
  // On Linux a receive timeout bounds accept as well, so a connection that never comes ends in an
  // exception after ten seconds.
  const timeval patience{.tv_sec = 10};
  Check(setsockopt(socket_.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience));
  port_ = BindToLoopback(socket_);
  Check(listen(socket_.Number(), SOMAXCONN));
}

void Listener::Accept() { peer_.emplace(Check(accept(socket_.Number(), nullptr, nullptr))); }

bool Listener::AcceptIfWaiting() {
  const std::optional<int> waiting = TakeWaiting();
  if (waiting) peer_.emplace(*waiting);
  return waiting.has_value();
}

std::optional<int> Listener::TakeWaiting() {
  pollfd waiting{.fd = socket_.Number(), .events = POLLIN};
  // A timeout of zero makes poll answer at once: 0 means that nobody waits, and accept would
  // block.
  if (Check(poll(&waiting, 1, 0)) == 0) return std::nullopt;
  return Check(accept(socket_.Number(), nullptr, nullptr));
}

// Without MSG_NOSIGNAL, writing to a peer that has closed would kill the test program by SIGPIPE.
void Listener::Write(std::string_view bytes) { Check(send(peer_->Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL)); }

std::string Listener::Read() {
  std::array<char, 65536> buffer;
  // One call takes at most 65536 bytes, so a longer message needs several.
  return {buffer.data(), static_cast<size_t>(Check(recv(peer_->Number(), buffer.data(), buffer.size(), 0)))};
}

// A port that is bound but not listened on refuses every connection.
ClosedPort::ClosedPort() : socket_(NewSocket()), port_(BindToLoopback(socket_)) {}

}  // namespace Testing
