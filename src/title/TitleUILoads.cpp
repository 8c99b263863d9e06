/*
 * Fills `DataMgr` with the player's cards, syncs the quests and stores the match servers, then
 * fades and changes to the lobby scene. Each reply handler starts the next step itself, so a new
 * load has to be linked in between two of them. A sanction reported for the cards or achievements
 * ends the chain with a notice.
 */
#include "core/DataMgr.h"
#include "core/boot/LoadingScene.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/services/FirebaseMgr.h"
#include "title/TitleUI.h"
#include "title/account/QuestSync.h"

namespace Vask {
namespace {

constexpr float kFadeSeconds = 1;

/// Null when the table has no such general.
CardPtr ReadCard(const JsonObject& general) {
  CardPtr card = MakeCard(general.Int("id"), general.Int("count"));
  if (card == nullptr) return nullptr;
  card->classLevel = general.Int("class");
  card->awakenLevel_ = general.Int("awakenLevel");
  return card;
}

PvpServerInfo ReadServer(const JsonObject& server) {
  return {.serverId_ = server.Int("serverID"),
          .serverIP_ = server.String("serverIP"),
          .serverPort_ = server.Int("serverPort")};
}

void NotifySanctioned() { Outcomes::NotifyAndQuit(LocalText(DataMgr::TEXT_BLOCK_USER_NOTICE)); }

}  // namespace

void TitleUI::SendGeneralList() {
  Request(&Api::GeneralListApi).Handling({Reply::kSanctioned}).Send(this, &TitleUI::OnGeneralList);
}

void TitleUI::OnGeneralList(const Reply& reply) {
  // Only the sanction is listed in `Handling`, so a refusal here is shown as one; another code
  // listed there would need its own branch.
  if (!reply.Ok()) return NotifySanctioned();
  std::vector<CardPtr> cards = reply.List("generals", ReadCard);
  // Generals missing from the table came back null: three read with one unknown leave two cards.
  std::erase(cards, nullptr);
  DataMgr::Instance().myInfo_g.myHaveCardDeckList = std::move(cards);
  SendAchieveList();
}

void TitleUI::SendAchieveList() {
  Request(&Api::achievementListApi).Handling({Reply::kSanctioned}).Send(this, &TitleUI::OnAchieveList);
}

void TitleUI::OnAchieveList(const Reply& reply) {
  if (!reply.Ok()) return NotifySanctioned();
  // `OnLogin` set `bDayQuestReset_` before this chain began.
  SyncQuests(reply.OptionalList("achievements", QuestFlags::Read), bDayQuestReset_);
  FirebaseMgr::Instance().LogEvent("Enter Lobby");
  SendPvpServerList();
}

void TitleUI::SendPvpServerList() { Request(&Api::matchServerListApi).Send(this, &TitleUI::OnPvpServerList); }

void TitleUI::OnPvpServerList(const Reply& reply) {
  DataMgr::Instance().pvpServerList_ = reply.OptionalList("servers", ReadServer);
  OnGoLobby();
}

void TitleUI::OnGoLobby() {
  // Both delays count from now, so the scene changes one second after the fade is due.
  CallLater(0, &TitleUI::FadeIn);
  CallLater(kFadeSeconds, &TitleUI::GoNextScene);
}

void TitleUI::GoNextScene() { LoadingScene::GoTo("SceneLobby"); }

}  // namespace Vask
