#pragma once

#include <functional>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace Server {

/// A server's listening socket, which hands every connection to the server on the thread that runs the context.
/// When the process has no file left for one, it tries again a little later, as the links that end free some.
class Entrance {
 public:
  using Admit = std::function<void(asio::ip::tcp::socket&&)>;

  /// Port 0 takes any that is free. Throws an error that names the server, the address and the port when it cannot
  /// listen there.
  Entrance(asio::io_context& context, const std::string& server, const std::string& address, int port, Admit admit);

  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept();

  const std::string server_;
  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer retry_;
  Admit admit_;
  bool failing_ = false;
};

}  // namespace Server
