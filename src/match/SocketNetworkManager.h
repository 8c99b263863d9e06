#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "match/link/NetworkCore.h"
#include "match/link/Packet.h"

namespace Vask {

/// Speaks with the battle server for the whole run. It writes the game's messages, and hands those that arrive to
/// `PvpNetworkManager`, one in each step, and after them the news that the link is lost.
class SocketNetworkManager : public Singleton<SocketNetworkManager> {
 public:
  void OnFixedStep() override { RecvDataProcess(); }

  /// False when there is no server to connect to.
  bool ConnectServer() { return m_networkMain.SocketStart(); }
  void ShutDown() { m_networkMain.ShutDown(); }
  NetworkCore::Status GetSocketStatus() const { return m_networkMain.GetSocketStatus(); }

  /// Writes the text as it is.
  void SendLowPacket(std::string_view message) { m_networkMain.Send(message); }
  void SendJoinRoom(std::string_view matchId);
  /// Ends this client's part in its room. The link stays open.
  void SendQuit() { SendLowPacket(",quit@"); }
  template <class... Args>
  void SendPacket(PacketNumber cmd, const Args&... args) {
    SendLowPacket(MakePacket(cmd, args...).Message());
  }

  /// Acts on one message, given without its terminator. A bad one is logged and changes nothing.
  static void Dispatch(std::string_view message);

  // The battle manager counts these seconds, and the peer's messages end the waits.
  float enemySpwanWaitTime_ = 0;        ///< since the peer's last enemy spawn
  bool bRecoverDataWateState_ = false;  ///< the peer was asked for the state of its board
  float recoverDataWaitTime_ = 0;

 private:
  void RecvDataProcess();

  NetworkCore m_networkMain;
};

}  // namespace Vask
