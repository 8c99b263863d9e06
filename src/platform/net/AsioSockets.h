#pragma once

#include <memory>

#include "engine/device/Sockets.h"

namespace Platform {

/// TCP on Asio, polled on the main thread. It must outlive the clients that it makes.
class AsioSockets : public Engine::Sockets {
 public:
  AsioSockets();
  ~AsioSockets() override;

  std::unique_ptr<Engine::TcpClient> MakeTcpClient() override;
  void Deliver() override;

  /// Blocks until no client is connecting any more. The events wait for `Deliver`.
  void Settle();

 private:
  class Client;
  class Link;
  struct Shared;

  std::unique_ptr<Shared> shared_;
};

}  // namespace Platform
