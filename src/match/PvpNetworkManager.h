#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/Singleton.h"

namespace Vask {

class Reply;

/// Takes the player from the quick-match button into a battle with a person, or after five seconds with the computer,
/// and then tells the peer what happens on this side. It lasts for the whole run. See docs/matches.md.
class PvpNetworkManager : public Singleton<PvpNetworkManager> {
 public:
  using Ints = std::span<const int>;

  /// A battle server that has not welcomed the search by then is taken as lost, and the computer is the opponent.
  static constexpr float kWelcomeSeconds = 10;
  /// From meeting a person until both are ready: the peer's own request of the game server may take thirty seconds.
  /// The search then ends with a toast.
  static constexpr float kPeerSeconds = 40;

  /// The values of `DataMgr::roomType_`.
  enum RoomType : int { kDuelRoom, kCoopRoom };

  void OnFixedStep() override;

  // The search
  void OnPvpBattleStart() { BeginSearch(kDuelRoom); }
  void OnCoopBattleStart() { BeginSearch(kCoopRoom); }
  void OnCancelMatch();
  /// Rules out the computer.
  void StopBotGame();
  /// Closes the link.
  static void LeaveRoom();

  // What the game server tells the lobby. A request notes the number of its search, which may be over by the reply.
  int SearchNumber() const { return searchNumber_; }
  bool IsSearching(int searchNumber) const { return isMatchingStart_ && searchNumber == searchNumber_; }
  /// `matchUserID` is "0" or empty for the first in the room, who is its master.
  void JoinRoom(const std::string& matchID, const std::string& matchUserID);
  /// The profile and deck of the other side are in `DataMgr`.
  void OnOpponentKnown();

  // What the battle server and the peer say. Each does nothing at a time when it is not expected.
  void RPC_PvpEnterRoom();
  void RPC_UserId(std::string_view userId);
  void RPC_RandomSeed(int seed);
  void RPC_StartBossId(int bossId);
  void RPC_StartReady();
  void RPC_LoadingCompleted();
  /// The battle server has refused the link, closed it, or not welcomed the search in time. Before anyone is met the
  /// computer is the opponent, as for a master left alone; once a person has been met, the search ends with a toast.
  void OnLinkLost();

  // The local board
  void SendLoadingCompleted();
  void SendPlayerCreateUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex, int deckIndex, int roundTime);
  void SendPlayerUpgradeUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex);
  void SendPlayerCombineUnitCmd(int frameIndex, int unitActivateFrameIndex, int slotIndex, int slotIndexByCombineSource,
                                int deckIndex);
  void SendSyncUnit(Ints unitBuildIndex, Ints unitDeckIndex, Ints unitStarLevel);

  // Enemies
  void SendPlayerMiddleBossEnemySpwan(int frameIndex, int enemyIndex);
  void SendPlayerEnemySpwan(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy, int deckIndex);
  void SendPlayerEnemySpwanByBoss(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy, int deckIndex);
  void SendSyncEnemyDie(int frameIndex, int enemyIndex, int unitClass);

  // The course of the battle
  void SendSyncEnemyHp(int hp);
  void SendSyncResultData(std::span<const std::int64_t> damage, Ints kills);
  void SendSyncBossId(int bossId);
  void SendSyncBossClear();
  void SendGiveUp();
  void SendSyncGoBackground(int state);
  void SendAskTotalData();
  void SendSyncTotalData(int roundTime, Ints unitBuildIndex, Ints unitDeckIndex, Ints unitStarLevel, Ints deckLevels);

  // Skills; each is stamped with the present frame
  void SendSyncSkillChangeStarGrade(int skillId, int skillObjectId, int listPosition, Vec2 startPos);
  void SendSyncSkillShield(int startBuildSlot, int targetBuildSlot);
  void SendSyncBossSkillSilent(int buildSlot);
  void SendSyncBossSkillMeteor(int listPosition);
  void SendSyncBossSkillAuthority(Ints listPositions, Ints deckIndices);
  void SendSyncBossSkillRoar(Ints buildSlots);

  bool bNetPlayerLoadingCompleted_ = false;  ///< it may come while this client is still in the lobby
  bool bPlayerBossClear_ = false;
  bool bNetPlayerBossClear_ = false;

 private:
  /// How far the last search has come. The last two hold on through the battle.
  enum class Phase { Idle, Connecting, Registering, WaitingForPeer, WithPeer, WithComputer };

  void BeginSearch(RoomType roomType);
  void ResetForSearch(RoomType roomType);
  /// Asks the game server for the match, for a person or the computer.
  void Register();
  void OnWelcomeLate();
  void FailSearch();
  void MeetPeer(std::string_view userId);
  void OnPeerSilent();
  void StopPvpSearching();
  void StartGame();
  void SendCoopStart();
  void OnCoopStart(const Reply& reply);
  void LeaveLobby();
  void GoBattleScene();

  Phase phase_ = Phase::Idle;
  int searchNumber_ = 0;
  bool isMatchingStart_ = false;  ///< a search runs, and its game has not been started
  bool bPlayerStartReady_ = false;
  bool bNetPlayerStartReady_ = false;
  bool bPeerSeedKnown_ = false;
  bool bPeerLoaded_ = false;
  bool bLinkLost_ = false;  ///< in this search, before the room was joined
};

}  // namespace Vask
