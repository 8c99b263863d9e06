#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vask {

/// The second character of a message of the battle server.
enum MessageKind : char { CMD_ENTER_ROOM = '0', CMD_USER_ID = '1', CMD_PVP_PACKET = '9' };

/// What a packet says: 1xx the match and its outcome, 2xx the boards, 3xx the bosses' skills.
enum PacketNumber : int {
  CMD_BATTLE_READY = 100,
  CMD_LOADING_COMPLETED,
  CMD_Sync_Enemy_HP,
  CMD_Sync_RANDOM_SEED,
  CMD_Sync_BOSS_ID,
  CMD_Start_BOSS_ID,
  CMD_Give_Up,
  CMD_Sync_Result_Data,
  CMD_Ask_Total_Data,
  CMD_Sync_Total_Data,
  CMD_Sync_Go_Background,

  CMD_CREATE_UNIT = 200,
  CMD_UPGRADE_UNIT,
  CMD_COMBINE_UNIT,
  CMD_Middle_Boss_Enemy_Spwan,
  CMD_Enemy_Spwan,
  CMD_Sync_Enemy_Die,
  CMD_Enemy_SpwanByBoss,
  CMD_Sync_Unit,
  CMD_Sync_SkillChangeStarGrade,
  CMD_Sync_SkillShield,
  CMD_Sync_BossClear,

  CMD_SyncBossSkillSilent = 300,
  CMD_SyncBossSkillAuthority,
  CMD_SyncBossSkillMeteor,
  CMD_SyncBossSkillRoar,
};

/// Writes a packet for the peer: an indented JSON object of "cmd" and then "arg1", "arg2" and so on. Peers of other
/// versions read these very bytes.
class Packet {
 public:
  explicit Packet(PacketNumber cmd);

  void AddPacket(int value);
  void AddPacket(float value);
  void AddPacket(std::string_view text);
  void AddPacket(std::span<const int> values);
  void AddPacket(std::span<const std::int64_t> values);

  /// The whole message, with its kind and terminator.
  std::string Message() const;

 private:
  void AddMember(std::string_view valueText);

  std::string members_;
  int argCount_ = 0;
};

template <class... Args>
Packet MakePacket(PacketNumber cmd, const Args&... args) {
  Packet packet(cmd);
  (packet.AddPacket(args), ...);
  return packet;
}

/// Whether an id can be written into a message without ending it or starting another.
bool IsSafeId(std::string_view id);

}  // namespace Vask
