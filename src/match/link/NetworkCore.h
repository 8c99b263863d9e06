#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/device/Sockets.h"

namespace Vask {

/// The TCP link to the battle server. It holds back what is sent before the link opens and cuts what arrives into
/// messages; it adds nothing and reads nothing. It never reconnects by itself.
class NetworkCore : public Engine::Object {
 public:
  enum class Status { NoClient = 0, Open = 1, NotOpen = 3 };

  static constexpr char kTerminator = '@';
  /// Several times the longest that the game writes. A longer message is dropped.
  static constexpr size_t kLongestMessage = 8192;
  /// Each list holds no more than this, which takes minutes to work off.
  static constexpr size_t kMostMessages = 16384;

  /// Forgets the waiting messages and connects to the first battle server, unless the link is still open. False when
  /// no server is known or its address is not one.
  bool SocketStart();
  void Send(std::string_view text);
  /// Takes the oldest message, without its terminator.
  std::optional<std::string> GetRecvData();
  size_t GetRecvDataCount() const { return m_recvMsg.size(); }
  Status GetSocketStatus() const;
  void ShutDown();
  /// True once after the link could not be opened or has closed, when the messages that came before it are taken.
  bool TakeLoss();

 private:
  void MakeClient();
  void OnOpen();
  void OnData(std::string_view bytes);

  std::unique_ptr<Engine::TcpClient> client;
  std::deque<std::string> m_recvMsg;
  std::deque<std::string> m_sendMsg;
  std::string unfinished_;  ///< what has arrived since the last terminator
  bool lost_ = false;       ///< since the last start
};

}  // namespace Vask
