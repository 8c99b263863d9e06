#pragma once

#include <string>

namespace Vask {

/// Where a battle server listens.
struct PvpServerInfo {
  int serverId_ = 0;
  std::string serverIP_;  ///< a literal address, never a host name
  int serverPort_ = 0;
};

}  // namespace Vask
