#pragma once

#include <string>
#include <string_view>

#include "platform/files/Files.h"

namespace Testing {

/// A TCP client on loopback that the test drives by hand. A call that waits throws after some seconds.
class Wire {
 public:
  explicit Wire(int port);

  /// False once the other side has closed the link.
  bool Write(std::string_view bytes);
  /// Waits for the next "@" and answers all up to and with it; empty once the other side has closed the link.
  std::string ReadMessage();
  /// Reads and forgets all until then.
  void AwaitClose();

  int Number() const { return socket_.Number(); }

 private:
  Platform::Descriptor socket_;
  std::string unread_;
};

}  // namespace Testing
