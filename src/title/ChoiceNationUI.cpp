/*
 * Lets the player look through the nations and confirm one. selectedIndex_ is the only state: each
 * change of it is followed by SetNationSlot, which redraws the deck, the texts and the banner from
 * it. Confirming writes it to the player's info and passes control to the nickname screen.
 */
#include "title/ChoiceNationUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"
#include "title/NicknameUI.h"
#include "title/account/StarterDeck.h"

namespace Vask {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void ChoiceNationUI::Bind(Binder& layout) {
  layout.Field("nickNameUI_", nickNameUI_);
  layout.Field("nationDescText_", nationDescText_);
  layout.Field("leaderDescText_", leaderDescText_);
  layout.Field("leaderImg_", leaderImg_);
  layout.Field("selectedNationIcons", selectedNationIcons);
  layout.Field("nationIcons", nationIcons);
  layout.Field("cardDeckSlots_", cardDeckSlots_);
  layout.Tap("OnNationButton", &ChoiceNationUI::OnNationButton);
  layout.Tap("OnSelectNationButton", &ChoiceNationUI::OnSelectNationButton);
}

void ChoiceNationUI::ShowChoiceNationUI() {
  SetActive(true);
  selectedIndex_ = 0;
  SetNationSlot();
}

void ChoiceNationUI::OnNationButton(int index) {
  // A tap on the nation already shown neither replays the pop nor makes a sound.
  if (index == selectedIndex_) return;
  selectedIndex_ = index;
  SetNationSlot();
  PlaySound(Sounds::kButton);
}

void ChoiceNationUI::OnSelectNationButton() {
  SetActive(false);
  // This must come before ShowUI, which reads myNation_ to pick the emblem.
  DataMgr::Instance().myInfo_g.myNation_ = selectedIndex_;
  nickNameUI_->ShowUI();
  PlaySound(Sounds::kButton);
}

void ChoiceNationUI::SetNationSlot() {
  ShowStarterDeck();
  // The text ids of the nations follow one another, so index 2 shows the third description.
  nationDescText_->SetTextId(DataMgr::TEXT_TITLE_NATION_DESC_1 + selectedIndex_);
  leaderDescText_->SetTextId(DataMgr::TEXT_TITLE_GENERAL_DESC_1 + selectedIndex_);
  HighlightBanner();
}

void ChoiceNationUI::ShowStarterDeck() {
  const Deck deck = StarterDeck(selectedIndex_);
  for (size_t slot = 0; slot < deck.size(); ++slot) {
    const GeneralEntity* general = DataMgr::Instance().GetGeneral(deck[slot]);
    // A card that the tables do not know leaves its slot as it was.
    if (general == nullptr) continue;
    cardDeckSlots_[slot]->SetCardDeckInfo(general);
    // The first card of the deck is the leader, whose art fills the large picture.
    if (slot == 0) leaderImg_->SetPicture(PicturePaths::CardArt(*general));
  }
}

void ChoiceNationUI::HighlightBanner() {
  for (int nation = 0; nation < NationType::MAX; ++nation) {
    selectedNationIcons[nation]->SetActive(nation == selectedIndex_);
    nationIcons[nation]->SetScale(nation == selectedIndex_ ? selectedScale_ : Vec2{1, 1});
  }
  Node& highlight = *selectedNationIcons.at(selectedIndex_);
  // A pop still running from an earlier tap would otherwise go on scaling the same node against
  // the new one.
  highlight.CancelTweens();
  highlight.SetScale(startScale);
  Animate(highlight).ScaleTo(originScale, kPopSeconds, Ease::OutQuad);
}

}  // namespace Vask
