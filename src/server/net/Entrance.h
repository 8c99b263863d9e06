#pragma once

#include <cstddef>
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
  /// listen there. At each turn of the context it takes in as many of the waiting connections as are there, up to
  /// `mostEachTurn`: many, so that a newcomer behind a queue of connections waits a few turns of a server that has
  /// many links to serve rather than one turn for each connection before it, and yet a bound, since a crowd that
  /// connects again as soon as it is taken in would otherwise keep the turn going and the server from every link it
  /// holds.
  Entrance(asio::io_context& context, const std::string& server, const std::string& address, int port, Admit admit,
           size_t mostEachTurn = 1);

  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept();
  /// Takes in the connections that are waiting now, without waiting for more, up to `left`.
  void AcceptWaiting(size_t left);

  const std::string server_;
  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer retry_;
  Admit admit_;
  const size_t mostEachTurn_;
  bool failing_ = false;
};

}  // namespace Server
