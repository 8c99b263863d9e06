/*
 * Switches between the player's teams and puts a picked card into a slot of the current one. A
 * pick runs from the selected cell through OnUseCardDeck, which hides the list, to
 * OnSettingCardDeckSlot, which sends the changed team. The profile is changed only in the reply
 * handlers, which then redraw this page and the battle tab from it. Both kinds of request share
 * isNetworkProcess_, and neither is sent while it is set.
 */
#include <algorithm>

#include <fmt/format.h>

#include "cards/CardManageUI.h"
#include "cards/CardProgress.h"
#include "cards/views/CardDeckSmallSlotControl.h"
#include "cards/views/SettingSourceSlotDragControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "engine/controls/RecyclingList.h"
#include "engine/motion/Animator.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

/// Bonds are explained when either of the two sisters first stands in the team.
constexpr int kBondTutorial = 4;
constexpr int kDaQiao = 18;
constexpr int kXiaoQiao = 155;

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

}  // namespace

void CardManageUI::OnLeftButtonForCardDesckTeamSlot() {
  // At the first team this yields 0 again, which the handler ignores as the current team. The
  // right button stops at the last team in the same way.
  OnSelectedCardDeckTeamSlot(std::max(Me().currentCardDeckTeamIndex_ - 1, 0));
}

void CardManageUI::OnRightButtonForCardDesckTeamSlot() {
  OnSelectedCardDeckTeamSlot(std::min(Me().currentCardDeckTeamIndex_ + 1, DataMgr::MAX_CARD_DECK_TEAM - 1));
}

void CardManageUI::OnSelectedCardDeckTeamSlot(int team) {
  if (team == Me().currentCardDeckTeamIndex_) return;
  PlaySound(Sounds::kButton);
  if (!isNetworkProcess_) SendTeamChoice(team);
}

void CardManageUI::SendTeamChoice(int team) {
  Request(&Api::TeamChoiceApi)
      .Field("teamIndex", team)
      .Holding(isNetworkProcess_)
      .Send(this, &CardManageUI::OnTeamChoice);
}

void CardManageUI::OnTeamChoice(const Reply& reply) {
  MyInfo& me = Me();
  // The team comes from the reply and not from the tap, so a switch made on the battle tab can be
  // handled here too.
  me.currentCardDeckTeamIndex_ = reply.Index("teamIndex", DataMgr::MAX_CARD_DECK_TEAM);
  Deck& deck = me.CurrentDeck();
  for (size_t slot = 0; slot < deck.size(); ++slot) {
    // A 0 marks an empty slot, which takes the card from the same slot of the first team. With 7,
    // 0 here and 3, 4 there, the result is 7, 4.
    if (deck[slot] == 0) deck[slot] = me.myCardDeckSettings.front()[slot];
  }
  UpdateCardDeckList();
  LobbyUI::Instance()->lobbyBattleUI_->UpdateCardDeck();
}

void CardManageUI::SelectCard(int generalId) {
  // Only owned cells are searched. An id that is not among them leaves the selection as it was.
  for (int index = 0; index < ownedCount_; ++index) {
    if (listedCards_[index]->id == generalId) currentSelectedSlotIndex_ = index;
  }
}

void CardManageUI::ClearSelection() {
  currentSelectedSlotIndex_ = kNone;
  currentSelectedCardId_ = kNone;
  ShowPick(false);
}

void CardManageUI::ShowPick(bool show) {
  selectedSettingCardDeckBg_->SetActive(show);
  cardDeckListContent_->SetActive(!show);
}

void CardManageUI::OnUseCardDeck() {
  // Without this, kNone would reach at() as an index and throw.
  if (currentSelectedSlotIndex_ == kNone) return;
  const CardPtr& card = listedCards_.at(currentSelectedSlotIndex_);
  currentSelectedCardId_ = card->id;
  if (IsInCurrentTeam(card->id)) {
    TipMsgUI::Instance()->ShowMsg(LocalText(DataMgr::TEXT_ALREADY_SETTING_DECK), DataMgr::Msg_short_Show_time);
    return;
  }
  selectedSettingCardDeck_->SetCardeckInfo(card, 0);
  selectedSettingDragSlot_->ResetUI();
  ShowPick(true);
}

void CardManageUI::OnCancelSettingCardDeck() {
  LobbyUI::Instance()->AdvanceTutorial();
  PlaySound(Sounds::kButton);
  ClearSelection();
}

void CardManageUI::OnSettingCardDeckSlot(int slotIndex) {
  LobbyUI::Instance()->AdvanceTutorial();
  PlaySound(kCardSound);
  // Callbacks may bring an index that is no slot; it ends here, before it can index the arrays.
  if (slotIndex < 0 || slotIndex >= DataMgr::MAX_CARD_DECK_SLOT) return;

  // With no pick waiting, a tap opens the detail of the slot's card, and an empty slot does
  // nothing.
  if (currentSelectedCardId_ == kNone) {
    if (const CardPtr& card = settingCardDeckSlots_[slotIndex]->cardDeckInfo_) OpenDetail(card);
  } else if (IsInCurrentTeam(currentSelectedCardId_)) {
    // OnUseCardDeck stores the id before it checks the team, so the picked card may already be in
    // it. The tap then just ends the pick.
    ClearSelection();
  } else if (!isNetworkProcess_) {
    // A copy, so the profile keeps the old team until the reply arrives.
    Deck generalIds = Me().CurrentDeck();
    generalIds[slotIndex] = currentSelectedCardId_;
    SendTeamSetting(Me().currentCardDeckTeamIndex_, slotIndex, generalIds);
  }
}

void CardManageUI::SendTeamSetting(int team, int slotIndex, const Deck& generalIds) {
  Request request(&Api::TeamSettingApi);
  request.Field("teamIndex", team);
  // Field names count from 1: slot 0 is sent as generalId1.
  for (size_t i = 0; i < generalIds.size(); ++i) request.Field(fmt::format("generalId{}", i + 1), generalIds[i]);
  // Team, slot and id travel with the request, so the reply is applied to the team it was sent
  // for.
  request.Holding(isNetworkProcess_).Send(this, &CardManageUI::OnTeamSetting, team, slotIndex, generalIds[slotIndex]);
}

void CardManageUI::OnTeamSetting(const Reply&, int team, int slotIndex, int generalId) {
  LobbyUI& lobby = *LobbyUI::Instance();
  // Written first, because both redraws below read the profile.
  Me().myCardDeckSettings[team][slotIndex] = generalId;
  lobby.lobbyBattleUI_->UpdateCardDeck();
  UpdateCardDeckList();
  if (auto* landing = settingCardDeckSlots_[slotIndex]->GetNode().GetInParents<Animator>()) landing->Play("Land");
  if (IsInCurrentTeam(kDaQiao) || IsInCurrentTeam(kXiaoQiao)) lobby.StartTutorialOnce(kBondTutorial);
}

}  // namespace Vask
