#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Files.h"

namespace Testing {

/// A TCP port on loopback whose one peer the test talks to by hand. A call that waits gives up after some seconds.
class Listener {
 public:
  Listener();

  int Port() const { return port_; }

  /// Takes the next connection in place of the present one.
  void Accept();
  /// Takes a connection that is waiting in place of the present one, if there is one, without waiting.
  bool AcceptIfWaiting();
  /// Gives the caller the socket of a connection that is waiting, if there is one.
  std::optional<int> TakeWaiting();
  void Write(std::string_view bytes);
  /// Waits for some bytes; empty once the peer has closed.
  std::string Read();
  void HangUp() { peer_.reset(); }

 private:
  Platform::Descriptor socket_;
  std::optional<Platform::Descriptor> peer_;
  int port_ = 0;
};

/// A loopback port on which nothing listens while this lives. It holds the port, so that no other program can take it
/// up in the meantime.
class ClosedPort {
 public:
  ClosedPort();

  int Port() const { return port_; }

 private:
  Platform::Descriptor socket_;
  int port_ = 0;
};

}  // namespace Testing
