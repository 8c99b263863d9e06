/*
 * Runs an endless chain of accepts on the context: each completed accept hands its socket to the
 * callback and then starts the next, so one asynchronous accept at most is pending. After a
 * success it also drains what is already queued, within the turn's bound; after a failure a timer
 * stands between that accept and the next.
 */
#include "server/net/Entrance.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Server {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kAcceptRetry{100};

// Only the first endpoint the name resolves to is used. Resolving, opening, binding and listening
// all report by `std::system_error`, so the one catch covers them.
tcp::acceptor Listen(asio::io_context& context, const std::string& server, const std::string& address, int port) {
  try {
    return {context, tcp::resolver(context).resolve(address, std::to_string(port)).begin()->endpoint()};
  } catch (const std::system_error& failure) {
    throw std::runtime_error(
        fmt::format("the {} cannot listen on {}, port {}: {}", server, address, port, failure.code().message()));
  }
}

}  // namespace

Entrance::Entrance(asio::io_context& context, const std::string& server, const std::string& address, int port,
                   Admit admit, size_t mostEachTurn)
    : server_(server),
      acceptor_(Listen(context, server, address, port)),
      retry_(context),
      admit_(std::move(admit)),
      mostEachTurn_(mostEachTurn) {
  // `AcceptWaiting` accepts synchronously: on a blocking acceptor it would hold up the context's
  // thread as soon as the queue was empty.
  if (mostEachTurn_ > 1) acceptor_.non_blocking(true);
  Accept();
}

void Entrance::Accept() {
  acceptor_.async_accept([this](const std::error_code& error, tcp::socket socket) {
    // The accept was cancelled, as when the acceptor closes: the chain ends here, before any
    // member is touched.
    if (error == asio::error::operation_aborted) return;
    if (!error) {
      failing_ = false;
      admit_(std::move(socket));
      if (mostEachTurn_ > 1) AcceptWaiting(mostEachTurn_ - 1);
      return Accept();
    }
    // Out of files, most likely.
    if (!std::exchange(failing_, true))
      spdlog::warn("the {} cannot accept connections for now: {}", server_, error.message());
    // Accepting again at once would most likely fail again at once, and spin for as long as the
    // cause lasts.
    retry_.expires_after(kAcceptRetry);
    retry_.async_wait([this](const std::error_code& stopped) {
      if (!stopped) Accept();
    });
  });
}

void Entrance::AcceptWaiting(size_t left) {
  // A failure, as when the files run out, is the next asynchronous accept's to see; what is left over, the next turn's.
  for (; left > 0; --left) {
    std::error_code error;
    tcp::socket socket = acceptor_.accept(error);
    // With nobody waiting this is `would_block`, the usual way out of the loop.
    if (error) return;
    admit_(std::move(socket));
  }
}

}  // namespace Server
