/*
 * Takes a player from the search for an opponent to the battle scene, as a state machine over
 * phase_. The path runs from Connecting through Registering with the game server to
 * WaitingForPeer, and from there to WithPeer or, when nobody comes or the link fails,
 * WithComputer. With a peer, both sides exchange seeds, the master draws the boss, and the guest
 * confirms it. OnFixedStep starts the game once both ready flags are set. Timers and packets can
 * arrive late, so their handlers check the phase before acting.
 */
#include "match/PvpNetworkManager.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/ui/FadeControlUI.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "lobby/LobbyUI.h"
#include "match/SocketNetworkManager.h"
#include "match/link/PacketReader.h"
#include "match/ui/BattleSearchUI.h"

namespace Vask {
namespace {

constexpr int kMatchFoundSound = 20009;

SocketNetworkManager& Link() { return SocketNetworkManager::Instance(); }

int DrawBossId() { return Random::Game().Range(PacketReader::kBossId.min, PacketReader::kBossId.max + 1); }

// An empty id and "0" both stand for nobody; JoinRoom makes the player the room master in that
// case.
bool NamesSomeone(std::string_view userId) { return !userId.empty() && userId != "0"; }

}  // namespace

void PvpNetworkManager::BeginSearch(RoomType roomType) {
  DataMgr& data = DataMgr::Instance();
  BattleSearchUI::Instance()->ShowUI(true);
  // The ids of an earlier match are cleared before the first way out, so a search that fails here
  // leaves none behind.
  data.matchID_g.clear();
  data.matchUserID_g.clear();
  if (!IsSafeId(data.userID_g)) return FailSearch();

  // Timers of an earlier search go first; otherwise an old welcome timer could fire in the new
  // Connecting phase and count as a lost link.
  CancelCalls();
  ResetForSearch(roomType);
  // Without a server the search still goes on: OnLinkLost registers with the game server, and
  // JoinRoom later turns to the computer.
  if (!Link().ConnectServer()) {
    Log::Warning("No battle server is known");
    return OnLinkLost();
  }
  CallLater(kWelcomeSeconds, &PvpNetworkManager::OnWelcomeLate);
  Link().SendLowPacket(data.userID_g);
}

void PvpNetworkManager::ResetForSearch(RoomType roomType) {
  DataMgr& data = DataMgr::Instance();
  data.ClearModeFlags();
  data.bPvpMode_g = true;
  data.bCooperationMode_g = roomType == kCoopRoom;
  data.roomType_ = roomType;
  data.bPlayerBattleReady_ = data.bNetPlayerBattleReady_ = false;

  phase_ = Phase::Connecting;
  ++searchNumber_;
  isMatchingStart_ = true;
  bPlayerStartReady_ = bNetPlayerStartReady_ = bPeerSeedKnown_ = false;
  bPeerLoaded_ = bNetPlayerLoadingCompleted_ = false;
  bLinkLost_ = false;
  bPlayerBossClear_ = bNetPlayerBossClear_ = false;
  Link().bRecoverDataWateState_ = false;
  Link().recoverDataWaitTime_ = 0;
}

void PvpNetworkManager::OnCancelMatch() {
  // In Idle the packet handlers all return early, so messages still on their way change nothing.
  phase_ = Phase::Idle;
  isMatchingStart_ = false;
  CancelCalls();
  DataMgr::Instance().ClearModeFlags();
  Link().SendQuit();
}

void PvpNetworkManager::FailSearch() {
  Log::Warning("The match cannot start: an id holds a character that ends a message");
  Outcomes::ReportError();
  BattleSearchUI::Instance()->OnCancelButton();
}

void PvpNetworkManager::LeaveRoom() { Link().ShutDown(); }

void PvpNetworkManager::RPC_PvpEnterRoom() {
  // A repeated welcome, or one that comes after the timer has already led to registering, is
  // ignored and does not register twice.
  if (phase_ == Phase::Connecting) Register();
}

void PvpNetworkManager::OnWelcomeLate() {
  // The welcome does not cancel this timer; the phase, which has moved on by then, makes it
  // harmless.
  if (phase_ == Phase::Connecting) OnLinkLost();
}

void PvpNetworkManager::Register() {
  if (LobbyUI::Instance() == nullptr) return;
  phase_ = Phase::Registering;
  LobbyUI::Instance()->SendMatchGameStart(DataMgr::Instance().roomType_ + 1, "");
}

void PvpNetworkManager::JoinRoom(const std::string& matchID, const std::string& matchUserID) {
  if (!IsSafeId(matchID) || !IsSafeId(matchUserID)) return FailSearch();
  DataMgr& data = DataMgr::Instance();
  data.matchID_g = matchID;
  data.matchUserID_g = matchUserID;
  // The player for whom the server names no opponent is the first in the room and becomes its
  // master; the one who is given an opponent is the guest.
  data.bRoomMaster_g = !NamesSomeone(matchUserID);
  // The phase is set before the checks below because StopPvpSearching acts in WaitingForPeer
  // alone.
  phase_ = Phase::WaitingForPeer;
  // Without the battle server nobody can be met, not even one whom the game server has paired with this player.
  if (bLinkLost_) return StopPvpSearching();
  Link().SendJoinRoom(matchID);
  // However late the room was reached, a master waits its five seconds for a guest from then on.
  if (data.bRoomMaster_g) return CallLater(DataMgr::Network_Searching_Time, &PvpNetworkManager::StopPvpSearching);
  MeetPeer(matchUserID);
}

void PvpNetworkManager::OnLinkLost() {
  // In a battle, its own watchdogs see to a peer who has fallen silent.
  if (!isMatchingStart_) return;
  switch (phase_) {
    // The flag is set before registering, so that JoinRoom sees it when the reply arrives and
    // chooses the computer.
    case Phase::Connecting: bLinkLost_ = true; return Register();
    // A registration is already under way; JoinRoom will act on the flag.
    case Phase::Registering: bLinkLost_ = true; return;
    case Phase::WaitingForPeer: return StopPvpSearching();
    case Phase::WithPeer:
      Log::Warning("The battle server closed the link before the match began");
      Outcomes::ReportError();
      return BattleSearchUI::Instance()->OnCancelButton();
    case Phase::Idle:
    case Phase::WithComputer: return;
  }
}

void PvpNetworkManager::RPC_UserId(std::string_view userId) {
  // In practice this reaches the master: a guest passes straight through WaitingForPeer in
  // JoinRoom. Further ids are ignored once a peer is met.
  if (phase_ != Phase::WaitingForPeer || LobbyUI::Instance() == nullptr || !NamesSomeone(userId)) return;
  if (!IsSafeId(userId)) return FailSearch();
  MeetPeer(userId);
}

void PvpNetworkManager::MeetPeer(std::string_view userId) {
  DataMgr& data = DataMgr::Instance();
  // Leaving WaitingForPeer also disarms the master's search timer, as StopPvpSearching then
  // returns at once.
  phase_ = Phase::WithPeer;
  data.matchUserID_g = userId;
  CallLater(kPeerSeconds, &PvpNetworkManager::OnPeerSilent);
  LobbyUI::Instance()->SendMatchUserInfo(data.matchID_g, userId);
}

void PvpNetworkManager::OnPeerSilent() {
  if (!isMatchingStart_ || phase_ != Phase::WithPeer) return;
  Log::Warning("The other player did not get ready for the match");
  Outcomes::ReportError();
  BattleSearchUI::Instance()->OnCancelButton();
}

void PvpNetworkManager::StopBotGame() { CancelCall(&PvpNetworkManager::StopPvpSearching); }

void PvpNetworkManager::StopPvpSearching() {
  if (phase_ != Phase::WaitingForPeer || LobbyUI::Instance() == nullptr) return;
  DataMgr& data = DataMgr::Instance();
  PlaySound(kMatchFoundSound);
  phase_ = Phase::WithComputer;
  // With the PvP flag off, IssuerOf in CmdHandler no longer takes the second board's commands for
  // a peer's.
  data.bPvpMode_g = false;
  data.bPvpBotMode_g = true;
  // There is no peer to agree with, so the boss is drawn here whatever the player's role.
  data.startBossId_ = DrawBossId();
  LobbyUI::Instance()->SendMatchAIUserInfo(data.matchID_g);
}

void PvpNetworkManager::OnOpponentKnown() {
  bPlayerStartReady_ = true;
  // The computer is ready at once. Against a peer, sending the seed opens the exchange, and the
  // other flag waits for the answers.
  if (phase_ == Phase::WithComputer) {
    bNetPlayerStartReady_ = true;
  } else {
    Link().SendPacket(CMD_Sync_RANDOM_SEED, DataMgr::Instance().myRandomSeed_g);
  }
}

void PvpNetworkManager::RPC_RandomSeed(int seed) {
  // The master's seed may come after this client has started, as the master names the boss without waiting for it.
  if (phase_ != Phase::WithPeer || std::exchange(bPeerSeedKnown_, true)) return;
  DataMgr& data = DataMgr::Instance();
  data.enemyRandomSeed_g = seed;
  // The guest just stores the seed. The master answers with the boss, and since only the first
  // seed gets this far, a repeated packet cannot draw a second one.
  if (!data.bRoomMaster_g) return;
  data.startBossId_ = DrawBossId();
  Link().SendPacket(CMD_Start_BOSS_ID, data.startBossId_);
}

void PvpNetworkManager::RPC_StartBossId(int bossId) {
  DataMgr& data = DataMgr::Instance();
  // The boss is the last thing the guest needs, so it sets the peer's ready flag here and then
  // tells the master. A second boss id is ignored.
  if (phase_ != Phase::WithPeer || data.bRoomMaster_g || std::exchange(bNetPlayerStartReady_, true)) return;
  data.startBossId_ = bossId;
  Link().SendPacket(CMD_BATTLE_READY, data.userID_g);
}

void PvpNetworkManager::RPC_StartReady() {
  // A confirmation counts only after the peer's seed has come, because the master sends the boss
  // in answer to that seed.
  if (phase_ == Phase::WithPeer && DataMgr::Instance().bRoomMaster_g && bPeerSeedKnown_) bNetPlayerStartReady_ = true;
}

void PvpNetworkManager::RPC_LoadingCompleted() {
  // Each one would put the start off anew.
  if (phase_ == Phase::WithPeer && !std::exchange(bPeerLoaded_, true)) bNetPlayerLoadingCompleted_ = true;
}

void PvpNetworkManager::OnFixedStep() {
  if (!isMatchingStart_) return;
  if (LobbyUI::Instance() == nullptr) return OnCancelMatch();  // the game was restarted in mid-search
  if (bPlayerStartReady_ && bNetPlayerStartReady_) StartGame();
}

void PvpNetworkManager::StartGame() {
  // Cleared first, so that the next step does not start the game again and a link lost from here
  // on does not cancel the match.
  isMatchingStart_ = false;
  PlaySound(kMatchFoundSound);
  StopBotGame();
  // The peer has proved ready; left running, this timer would have no further purpose.
  CancelCall(&PvpNetworkManager::OnPeerSilent);
  LobbyUI::Instance()->FadeIn();
  if (DataMgr::Instance().roomType_ == kCoopRoom) return SendCoopStart();
  LeaveLobby();
}

void PvpNetworkManager::SendCoopStart() {
  // A cooperative battle must be granted by the game server first. If that fails, the search is
  // cancelled and the fade begun in StartGame is undone.
  Request(&Api::coopGameStartApi)
      .OnFailure([] {
        BattleSearchUI::Instance()->OnCancelButton();
        LobbyUI::Instance()->FadeOut();
      })
      .Send(this, &PvpNetworkManager::OnCoopStart);
}

void PvpNetworkManager::OnCoopStart(const Reply& reply) {
  // All three values are read before the player's record is changed, so a read that throws leaves
  // it untouched.
  const int stamina = reply.Int("coopStamina");
  const int gold = reply.Int("cashGold");
  const int goldEntries = reply.Int("cashCoOpStaminaCount");

  MyInfo& me = DataMgr::Instance().myInfo_g;
  me.coopStamina_ = stamina;
  me.cashGold_ = gold;
  me.coopCashChargeCnt_ = goldEntries;
  LeaveLobby();
}

void PvpNetworkManager::LeaveLobby() {
  BattleSearchUI::Instance()->ShowUI(false);
  // The scene changes after the length of a fade, which gives the screen time to go dark.
  CallLater(FadeControlUI::kSeconds, &PvpNetworkManager::GoBattleScene);
}

void PvpNetworkManager::GoBattleScene() {
  // The lobby may have gone during that delay; the match is then cancelled, which also clears the
  // mode flags.
  if (LobbyUI::Instance() == nullptr) return OnCancelMatch();
  LobbyUI::Instance()->GoNextScene();
}

}  // namespace Vask
