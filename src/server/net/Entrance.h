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
  /// How many waiting connections it takes in at each turn of the context: one, or all that are there, so that a
  /// newcomer waits for no more than one turn of a server that has many links to serve.
  enum class Turn { One, AllWaiting };

  /// Port 0 takes any that is free. Throws an error that names the server, the address and the port when it cannot
  /// listen there.
  Entrance(asio::io_context& context, const std::string& server, const std::string& address, int port, Admit admit,
           Turn turn = Turn::One);

  int Port() const { return acceptor_.local_endpoint().port(); }

 private:
  void Accept();
  /// Takes in the connections that are waiting now, without waiting for more.
  void AcceptWaiting();

  const std::string server_;
  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer retry_;
  Admit admit_;
  const Turn turn_;
  bool failing_ = false;
};

}  // namespace Server
