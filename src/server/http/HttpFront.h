#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

class GameServer;

/// Serves a `GameServer` over HTTP, on threads of its own, while it lives.
class HttpFront {
 public:
  /// Port 0 takes any that is free. Throws when it cannot listen there.
  HttpFront(GameServer& game, const std::string& address, int port);
  ~HttpFront();

  int Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::thread listener_;
};

/// "http://<address>:<port>/".
std::string UrlOf(const std::string& address, int port);

}  // namespace Server
