/*
 * Carries the requests a search for an opponent needs and hands their results to
 * PvpNetworkManager. A started match leads to JoinRoom; the details of the opponent, a person or
 * the computer, are then stored in DataMgr before the manager is told that the opponent is known.
 * Each request goes through SendForSearch, which ties it to the search it was sent for, so that
 * late replies cannot disturb a newer one.
 */
#include <algorithm>

#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/ClockSeed.h"
#include "lobby/LobbyUI.h"
#include "match/PvpNetworkManager.h"
#include "match/ui/BattleSearchUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kNoCoopStamina = 2;

PvpNetworkManager& Match() { return PvpNetworkManager::Instance(); }

struct OpponentCard {
  int id;
  int classLevel;
  int awakenLevel;
};

/// Takes over what a person and the computer have in common as opponents, and draws this side's seed.
void StoreOpponent(const Reply& reply) {
  // Everything is read into locals before DataMgr is touched, so a reply that is rejected halfway
  // does not leave a mixture of two opponents.
  const int rankPoint = reply.Int("pvpRankPoint");
  const std::string nickName = reply.String("nickName");
  const int nation = reply.Index("nation", NationType::MAX);
  const int criticalDamage = reply.Int("criticalDamage");
  const auto cards = reply.List("teamDeck", [](const JsonObject& card) {
    // A card must name a general that the game's tables know, and its levels must lie within the
    // limits given below; the rest of the game looks cards up by this id.
    if (DataMgr::Instance().GetGeneral(card.Int("id")) == nullptr) JsonObject::Reject("id", "names no general");
    return OpponentCard{card.Int("id"), card.Int("class", 1, DataMgr::MAX_CLASS_LEVEL),
                        card.Int("awakenLevel", 0, DataMgr::MAX_AWAKEN_LEVEL)};
  });

  DataMgr& data = DataMgr::Instance();
  data.enemyPvpRankPoint_ = rankPoint;
  data.enemyNickName_ = nickName;
  data.enemyNation_ = data.pickEnemyNation_g = nation;
  data.enemyTotalCriticalDamage_ = criticalDamage;
  // Bounded by the shorter of the two, so a deck longer than the arrays is cut and cannot write
  // past their end.
  for (size_t slot = 0; slot < std::min(cards.size(), data.enemyTeamCardDeckIds_g.size()); ++slot) {
    data.enemyTeamCardDeckIds_g[slot] = cards[slot].id;
    data.enemyTeamCardDeckClassLevels_g[slot] = cards[slot].classLevel;
    data.enemyTeamCardDeckAwakenLevels_g[slot] = cards[slot].awakenLevel;
  }
  data.myRandomSeed_g = SeedFromClock();
}

}  // namespace

void LobbyUI::SendForSearch(Request& request, void (LobbyUI::*handler)(const Reply&)) {
  // Noted when the request is sent. If search 4 is cancelled and search 5 begins, a reply or
  // failure that still belongs to 4 finds its number out of date and is dropped.
  const int search = Match().SearchNumber();
  // Nothing else would end a search whose step was refused: it waits for a reply that has come and gone.
  request.OnFailure([search] {
    // The check keeps the failure of an old request from cancelling the search that has since
    // replaced it.
    if (Match().IsSearching(search)) BattleSearchUI::Instance()->OnCancelButton();
  });
  request.Send(this, [this, handler, search](const Reply& reply) {
    if (Match().IsSearching(search)) (this->*handler)(reply);
  });
}

void LobbyUI::SendMatchGameStart(int mode, std::string_view matchID) {
  SendForSearch(Request(&Api::matchGameStartApi)
                    .Field("mode", mode)
                    .Field("matchID", matchID)
                    .Field("criticalDamage", DataMgr::Instance().totalCriticalDamage_g)
                    .Handling({kNoCoopStamina}),
                &LobbyUI::OnMatchGameStart);
}

void LobbyUI::OnMatchGameStart(const Reply& reply) {
  // Dealt with before any field is read, because a refusal brings no match to join. The search is
  // ended here, as no further step would follow.
  if (reply.Result() == kNoCoopStamina) {
    BattleSearchUI::Instance()->OnCancelButton();
    ShowToast(DataMgr::TEXT_NOT_ENOUGH_COOP_STAMINA);
    return;
  }
  const std::string matchId = reply.String("matchID");
  const std::string opponentId = reply.String("matchUserID");
  lobbyBattleUI_->UpdateCoopStamina();
  Match().JoinRoom(matchId, opponentId);
}

void LobbyUI::SendMatchUserInfo(std::string_view matchId, std::string_view matchUserID) {
  // Called before the request is sent, so the bot game is already stopped while the details of the
  // person are on their way.
  Match().StopBotGame();
  SendForSearch(Request(&Api::matchUserInfoApi).Field("matchID", matchId).Field("matchUserID", matchUserID),
                &LobbyUI::OnMatchUserInfo);
}

void LobbyUI::OnMatchUserInfo(const Reply& reply) {
  // Only a person's reply is read for an account level. It is read ahead of StoreOpponent so that
  // a missing level stops the handler before anything is stored.
  const int accountLevel = reply.Int("accountLevel");
  StoreOpponent(reply);
  DataMgr::Instance().enemyAccountLevel_ = accountLevel;
  // Has to be last: the manager may go on from here, and by then the opponent's deck and the seed
  // must be in place.
  Match().OnOpponentKnown();
}

void LobbyUI::SendMatchAIUserInfo(std::string_view matchId) {
  SendForSearch(Request(&Api::matchAIUserInfoApi).Field("matchID", matchId), &LobbyUI::OnMatchAIUserInfo);
}

void LobbyUI::OnMatchAIUserInfo(const Reply& reply) {
  StoreOpponent(reply);
  Match().OnOpponentKnown();
}

}  // namespace Vask
