#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/files/Files.h"

namespace Testing {

/// A TCP client on loopback that the test drives by hand. A call that waits throws after its patience. It closes with
/// a reset.
class Wire {
 public:
  /// `from` is an address of the loopback network, 127.0.0.1 unless given, so that a test can be many machines.
  explicit Wire(int port, const char* from = "127.0.0.1", std::chrono::seconds patience = std::chrono::seconds(30));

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

/// Lets this process, and the programs it starts, open at least that many files and sockets; false where the system
/// allows fewer.
bool AllowOpenFiles(size_t count);

}  // namespace Testing
