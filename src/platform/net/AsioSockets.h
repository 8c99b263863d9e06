#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/device/Sockets.h"

namespace Platform {

/// TCP on Asio, polled on the main thread. It must outlive the clients that it makes.
class AsioSockets : public Engine::Sockets {
 public:
  AsioSockets();
  ~AsioSockets() override;

  std::unique_ptr<Engine::TcpClient> MakeTcpClient() override;
  bool IsEndpoint(std::string_view address, int port) const override;
  void Deliver() override;

  /// Blocks until no client is connecting any more. The events wait for `Deliver`.
  void Settle();

  /// Asks a server in this process how many bytes it has written to the link from that port. It answers only once it
  /// has dealt with all that the link has written.
  using AnswerLength = std::function<std::optional<size_t>(int clientPort, size_t written)>;
  /// Blocks until the links to the server on that port hold its answers to all that they wrote.
  void AwaitAnswers(int serverPort, const AnswerLength& answerLength);

 private:
  class Client;
  class Link;
  struct Shared;

  std::unique_ptr<Shared> shared_;
};

}  // namespace Platform
