#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Engine {

/// One TCP link, which can be opened again after it has closed. No call blocks, and its events are raised on the
/// main thread at the start of a tick. Destroying it closes the link without an event.
class TcpClient {
 public:
  static constexpr size_t kLongestRead = 8192;

  virtual ~TcpClient() = default;

  /// Connects to a literal IPv4 or IPv6 address, which ends in `opened` or `failed`. Does nothing while the link is
  /// open or opening.
  virtual void Open(std::string_view address, int port) = 0;
  /// True from the `opened` event until the link closes.
  virtual bool IsOpen() const = 0;
  /// Writes the bytes after those sent before. Without an open link they are dropped.
  virtual void Send(std::string_view bytes) = 0;
  virtual void Close() = 0;

  Event<> opened;
  /// The link could not be opened, and why.
  Event<std::string_view> failed;
  /// The bytes of one read, which may end anywhere in a message.
  Event<std::string_view> received;
  /// An open link was closed by either side, or broke.
  Event<> closed;
};

/// Makes the TCP clients and drives them.
class Sockets : public Service<Sockets> {
 public:
  virtual ~Sockets() = default;

  virtual std::unique_ptr<TcpClient> MakeTcpClient() = 0;
  /// Whether a client could try to open it.
  virtual bool IsEndpoint(std::string_view address, int port) const = 0;

  /// Raises the clients' events. The tick does this.
  virtual void Deliver() = 0;
};

}  // namespace Engine
