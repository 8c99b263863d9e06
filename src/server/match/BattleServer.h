#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/base/SteadyTime.h"
#include "server/match/BattleLimits.h"

namespace Server {

class Matchmaker;

/// Serves `Rooms` over TCP, on a thread of its own, while it lives. See docs/matches.md.
class BattleServer {
 public:
  /// Port 0 takes any that is free. Throws when it cannot listen there.
  BattleServer(Matchmaker& matchmaker, const std::string& address, int port, const BattleLimits& limits = {},
               SteadyTime steadyTime = std::chrono::steady_clock::now);
  ~BattleServer();

  int Port() const;

  /// How many bytes have been written to the link from that port; empty until `heard` bytes of it have been acted on.
  /// With this a game in the same process can wait for its answers. Links from other addresses may have the same
  /// port: a client that is not alone at its port names its address too.
  std::optional<size_t> AnswerLength(int clientPort, size_t heard) const;
  std::optional<size_t> AnswerLength(const std::string& clientAddress, int clientPort, size_t heard) const;

 private:
  class Link;
  class Hall;

  std::unique_ptr<Hall> hall_;
};

}  // namespace Server
