#pragma once

#include <string>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "match/SocketNetworkManager.h"
#include "support/Listener.h"

namespace Testing {

/// A port in the place of the battle server, at which the test reads what the game writes.
class FakeBattleServer : public Listener {
 public:
  /// Makes it the server that the game knows.
  void Announce() const { Vask::DataMgr::Instance().pvpServerList_ = {{1, "127.0.0.1", Port()}}; }

  /// All that the game has written since the last call. The link must be open.
  std::string Written() {
    constexpr std::string_view kMark = "<so far>";
    Vask::SocketNetworkManager::Instance().SendLowPacket(kMark);
    std::string bytes;
    while (!bytes.ends_with(kMark)) {
      const std::string more = Read();
      if (more.empty()) throw std::runtime_error("the game has closed the link");
      bytes += more;
    }
    return bytes.substr(0, bytes.size() - kMark.size());
  }
};

/// A packet without its terminator, in the most compact layout. The arguments are JSON texts.
inline std::string PeerPacket(int cmd, const std::vector<std::string>& args = {}) {
  std::string text = fmt::format(R"(,9,{{"cmd":{})", cmd);
  for (size_t i = 0; i < args.size(); ++i) text += fmt::format(R"(,"arg{}":{})", i + 1, args[i]);
  return text + "}";
}

/// What the game wrote, in that layout.
inline std::string Compact(std::string written) {
  std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
  return written;
}

inline void Receive(int cmd, const std::vector<std::string>& args = {}) {
  Vask::SocketNetworkManager::Dispatch(PeerPacket(cmd, args));
}

}  // namespace Testing
