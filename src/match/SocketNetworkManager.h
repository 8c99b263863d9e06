#pragma once

#include <string_view>

#include "core/RunSingleton.h"

namespace Vask {

/// The link to the battle server.
class SocketNetworkManager : public RunSingleton<SocketNetworkManager> {
 public:
  /// Writes a raw message.
  // TODO(issue 8): there is no link yet.
  void SendLowPacket([[maybe_unused]] std::string_view message) {}

  // The battle manager counts these seconds, and the peer's messages end the waits.
  float enemySpwanWaitTime_ = 0;        ///< since the peer's last enemy spawn
  bool bRecoverDataWateState_ = false;  ///< the peer was asked for the state of its board
  float recoverDataWaitTime_ = 0;
};

}  // namespace Vask
