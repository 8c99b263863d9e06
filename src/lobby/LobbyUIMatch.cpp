#include <algorithm>

#include "core/DataMgr.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "lobby/LobbyUI.h"
#include "match/PvpNetworkManager.h"
#include "match/ui/BattleSearchUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kNoCoopStamina = 2;
/// The computer is not needed: a person has joined meanwhile.
constexpr int kAlreadyMatched = 4;
constexpr std::string_view kNoOpponentYet = "0";

struct OpponentCard {
  int id;
  int classLevel;
  int awakenLevel;
};

/// Takes over what a person and the computer have in common as opponents, and draws this side's seed.
void StoreOpponent(const Reply& reply) {
  const int rankPoint = reply.Int("pvpRankPoint");
  const std::string nickName = reply.String("nickName");
  const int nation = reply.Index("nation", NationType::MAX);
  const int criticalDamage = reply.Int("criticalDamage");
  const auto cards = reply.List("teamDeck", [](const JsonObject& card) {
    return OpponentCard{card.Int("id"), card.Int("class"), card.Int("awakenLevel")};
  });

  DataMgr& data = DataMgr::Instance();
  data.enemyPvpRankPoint_ = rankPoint;
  data.enemyNickName_ = nickName;
  data.enemyNation_ = data.pickEnemyNation_g = nation;
  data.enemyTotalCriticalDamage_ = criticalDamage;
  for (size_t slot = 0; slot < std::min(cards.size(), data.enemyTeamCardDeckIds_g.size()); ++slot) {
    data.enemyTeamCardDeckIds_g[slot] = cards[slot].id;
    data.enemyTeamCardDeckClassLevels_g[slot] = cards[slot].classLevel;
    data.enemyTeamCardDeckAwakenLevels_g[slot] = cards[slot].awakenLevel;
  }
  data.myRandomSeed_g = SeedFromClock();
}

}  // namespace

void LobbyUI::SendMatchGameStart(int mode, std::string_view matchID) {
  Request(&Api::matchGameStartApi)
      .Field("mode", mode)
      .Field("matchID", matchID)
      .Field("criticalDamage", DataMgr::Instance().totalCriticalDamage_g)
      .Handling({kNoCoopStamina})
      .Send(this, &LobbyUI::OnMatchGameStart);
}

void LobbyUI::OnMatchGameStart(const Reply& reply) {
  if (reply.Result() == kNoCoopStamina) {
    BattleSearchUI::Instance()->OnCancelButton();
    ShowToast(DataMgr::TEXT_NOT_ENOUGH_COOP_STAMINA);
    return;
  }
  const std::string matchId = reply.String("matchID");
  const std::string opponentId = reply.String("matchUserID");

  DataMgr& data = DataMgr::Instance();
  data.matchID_g = matchId;
  data.matchUserID_g = opponentId;
  lobbyBattleUI_->UpdateCoopStamina();
  PvpNetworkManager::Instance().SendMatchId();
  data.bRoomMaster_g = opponentId.empty() || opponentId == kNoOpponentYet;
  if (!data.bRoomMaster_g) SendMatchUserInfo(matchId, opponentId);
}

void LobbyUI::SendMatchUserInfo(std::string_view matchId, std::string_view matchUserID) {
  PvpNetworkManager::Instance().StopBotGame();
  Request(&Api::matchUserInfoApi)
      .Field("matchID", matchId)
      .Field("matchUserID", matchUserID)
      .HandlingOtherCodes()
      .Send(this, &LobbyUI::OnMatchUserInfo);
}

void LobbyUI::OnMatchUserInfo(const Reply& reply) {
  DataMgr& data = DataMgr::Instance();
  data.bPvpMode_g = true;
  data.bPvpBotMode_g = false;
  if (!reply.Ok()) return Outcomes::ReportError(reply.Result());

  const int accountLevel = reply.Int("accountLevel");
  StoreOpponent(reply);
  data.enemyAccountLevel_ = accountLevel;
  PvpNetworkManager::Instance().bPlayerStartReady_ = true;
  PvpNetworkManager::Instance().SendRandomSeed();
}

void LobbyUI::SendMatchAIUserInfo(std::string_view matchId) {
  Request(&Api::matchAIUserInfoApi)
      .Field("matchID", matchId)
      .Handling({kAlreadyMatched})
      .Send(this, &LobbyUI::OnMatchAIUserInfo);
}

void LobbyUI::OnMatchAIUserInfo(const Reply& reply) {
  if (!reply.Ok()) return;
  StoreOpponent(reply);
  PvpNetworkManager::Instance().bPlayerStartReady_ = true;
  PvpNetworkManager::Instance().bNetPlayerStartReady_ = true;
}

}  // namespace Vask
