#pragma once

#include <memory>
#include <string>

#include "server/Options.h"

namespace Server {

class GameServer;

/// Serves a `GameServer` over HTTP, on threads of its own, while it lives: one request to a connection, each within
/// the `HttpLimits`, so that idle, slow or oversized clients cannot keep others waiting. See docs/server.md.
class HttpFront {
 public:
  /// Port 0 takes any that is free. Throws when it cannot listen there.
  HttpFront(GameServer& game, const std::string& address, int port, const HttpLimits& limits = {},
            SteadyTime steadyTime = std::chrono::steady_clock::now);
  ~HttpFront();

  int Port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
};

/// "http://<address>:<port>/".
std::string UrlOf(const std::string& address, int port);

}  // namespace Server
