/*
 * Takes waiting messages from the link and turns them into calls on `PvpNetworkManager`, or on
 * `PeerMirror` once a battle exists. The kind character picks the path, and a packet of the peer
 * goes on through `PacketReader`, whose checks run before the call they guard. A `ReadError` from
 * any of these steps ends the work on that one message, and the next step goes on with the
 * following one.
 */
#include "match/SocketNetworkManager.h"

#include "battle/BattleMainMgr.h"
#include "core/DataMgr.h"
#include "engine/base/Log.h"
#include "match/PeerMirror.h"
#include "match/PvpNetworkManager.h"
#include "match/link/PacketReader.h"

namespace Vask {
namespace {

/// A message is a comma, its kind, a comma and its payload.
constexpr size_t kKindAt = 1;
constexpr size_t kPayloadAt = 3;

// A message of exactly three characters passes and gives an empty payload; a shorter one would
// make `substr` throw an exception that `Dispatch` does not catch.
std::string_view PayloadOf(std::string_view message) {
  if (message.size() < kPayloadAt) throw ReadError("it has no payload");
  return message.substr(kPayloadAt);
}

void DispatchPacket(const PacketReader& packet) {
  // Nobody has a say in a battle against the computer.
  if (!DataMgr::Instance().bPvpMode_g) return;
  PvpNetworkManager& match = PvpNetworkManager::Instance();
  switch (packet.Number()) {
    case CMD_Sync_RANDOM_SEED: return match.RPC_RandomSeed(packet.Int(1, PacketReader::kAny));
    case CMD_Start_BOSS_ID: return match.RPC_StartBossId(packet.Int(1, PacketReader::kBossId));
    // `ExpectPeer` throws on a wrong id, so the call after it is not reached.
    case CMD_BATTLE_READY: packet.ExpectPeer(1); return match.RPC_StartReady();
    case CMD_LOADING_COMPLETED: packet.ExpectPeer(1); return match.RPC_LoadingCompleted();
    default:
      // Board commands need a battle to act on. One that comes before the battle manager exists is
      // dropped, not kept for later.
      if (BattleMainMgr::Instance() != nullptr) PeerMirror(packet).Apply();
  }
}

}  // namespace

void SocketNetworkManager::SendJoinRoom(std::string_view matchId) { SendLowPacket(fmt::format(",1,{}@", matchId)); }

void SocketNetworkManager::RecvDataProcess() {
  // The return puts off the question of a loss while messages are still waiting.
  if (const auto message = m_networkMain.GetRecvData()) return Dispatch(*message);
  if (m_networkMain.TakeLoss()) PvpNetworkManager::Instance().OnLinkLost();
}

void SocketNetworkManager::Dispatch(std::string_view message) {
  Log::Debug("pvp msg : {}", message);
  // The kind is the second character, so a text of one character has none and must not be indexed.
  if (message.size() <= kKindAt) return;
  try {
    switch (message[kKindAt]) {
      case CMD_ENTER_ROOM: return PvpNetworkManager::Instance().RPC_PvpEnterRoom();
      case CMD_USER_ID: return PvpNetworkManager::Instance().RPC_UserId(PayloadOf(message));
      case CMD_PVP_PACKET: return DispatchPacket(PacketReader(PayloadOf(message)));
      default: return;
    }
  } catch (const ReadError& error) {
    Log::Warning("Dropped a message of the peer: {}", error.what());
  }
}

}  // namespace Vask
