/*
 * Shows the next awakening of one card and asks the server to carry it out. ShowUI stores the
 * card, UpdateUI looks up its next step in awakenInfo_ and draws from it, and a tap sends the
 * request unless AwakeningRefusal objects. The answer is written to the shared MyInfo and to the
 * card itself, after which the lobby's views and this screen are redrawn. The step marks have
 * their own method, so that they can change later than the rest, after an animation.
 */
#include "cards/CardAwakenUI.h"

#include "cards/CardDeckInfoUI.h"
#include "cards/CardProgress.h"
#include "cards/views/CardDeckSmallSlotControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/net/Tokens.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "lobby/HelpPopups.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kNotEnoughCurrency = 2;
constexpr int kNeededClassText = 21453;
constexpr float kStepMarkDelay = 1;

const Color kAffordable = Color::FromHex(0xFFFFFF);
const Color kLacking = Color::FromHex(0xFF7A66);

// Reads the whole reply before the first write, so a read that throws leaves silver, tokens and
// level as they were. The level is asked for within 1 and MAX_AWAKEN_LEVEL, and OnAwakenGeneral
// counts on that range when it indexes with awakenLevel_ - 1.
void ApplyAwakening(const Reply& reply, CardDeckInfo& card) {
  const int64_t silver = reply.Int64("moneySilver");
  const int level = reply.Int("awakenLevel", 1, DataMgr::MAX_AWAKEN_LEVEL);
  const auto tokens = ReadTokens(reply);

  MyInfo& me = DataMgr::Instance().myInfo_g;
  me.moneySilver_ = silver;
  me.myToken_ = tokens;
  card.awakenLevel_ = level;
}

}  // namespace

void CardAwakenUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("cardSlot_", cardSlot_);
  layout.Field("buffValueTexts_", buffValueTexts_);
  layout.Field("awakenMaterialCntText_", awakenMaterialCntText_);
  layout.Field("nationTokenIcon_", nationTokenIcon_);
  layout.Field("currentLevelText_", currentLevelText_);
  layout.Field("nextLevelText_", nextLevelText_);
  layout.Field("awakenButtonText_", awakenButtonText_);
  layout.Field("currentCntSlot_", currentCntSlot_);
  layout.Field("nextCntSlot_", nextCntSlot_);
  layout.Field("maxCntSlot_", maxCntSlot_);
  layout.Field("stepCheckIcons_", stepCheckIcons_);
  layout.Field("stepCheckAniIcons_", stepCheckAniIcons_);
  layout.Field("needLevelTexts_", needLevelTexts_);
  layout.Field("awakenAni_", awakenAni_);
  layout.Field("helpUI_", helpUI_);
  layout.Tap("OnAwakeButton", &CardAwakenUI::OnAwakeButton);
  layout.Tap("OnHelpButton", &CardAwakenUI::OnHelpButton);
}

void CardAwakenUI::ShowUI(bool bShow, const CardPtr& card) {
  awakenAni_->SetActive(false);
  SetOpen(bShow);
  if (!bShow) return;
  drawCardDeckInfo_ = card;
  // UpdateUI and UpdateStepCheckImg dereference drawCardDeckInfo_, so nothing is drawn for a null
  // card.
  if (!card) return;
  cardSlot_->SetCardeckInfo(card, 0);
  UpdateUI();
  UpdateStepCheckImg();
}

void CardAwakenUI::OnCloseButton() {
  // The redraw that OnAwakenGeneral puts off by kStepMarkDelay has no use once the screen is
  // closed.
  CancelCall(&CardAwakenUI::UpdateStepCheckImg);
  ClosableScreen::OnCloseButton();
}

void CardAwakenUI::OnHelpButton() {
  PlaySound(Sounds::kButton);
  helpUI_->ShowUI(true);
}

void CardAwakenUI::UpdateUI() {
  const CardDeckInfo& card = *drawCardDeckInfo_;
  awakenInfo_ = NextAwakeningOf(card);
  if (awakenInfo_ == nullptr) return;
  const GeneralAwakenInfo& step = *awakenInfo_;
  const bool atTop = card.awakenLevel_ >= DataMgr::MAX_AWAKEN_LEVEL;

  currentLevelText_->SetText(std::to_string(card.awakenLevel_));
  nextLevelText_->SetText(std::to_string(step.id));
  currentCntSlot_->SetActive(!atTop);
  nextCntSlot_->SetActive(!atTop);
  maxCntSlot_->SetActive(atTop);
  buffValueTexts_[0]->SetText(fmt::format("+{}%", step.AddAttackPowerPercent));
  buffValueTexts_[1]->SetText(fmt::format("+{}%", step.AddBuffPercent));
  buffValueTexts_[2]->SetText(fmt::format("+{}%", step.AddCriticalDamagePercent));
  buffValueTexts_[3]->SetText(fmt::format("+{}", step.AddAttackPower));
  UpdateMaterials();
  // At the top level this return also keeps needLevelTexts_.at() below from throwing: the array
  // has MAX_AWAKEN_LEVEL entries, so that level is one past its last index.
  if (atTop) return awakenButtonText_->SetText("Max");

  awakenButtonText_->SetText(
      fmt::format("{}{} {}", step.id, LocalText(DataMgr::TEXT_AWAKEN_UNIT), LocalText(DataMgr::TEXT_AWAKEN)));
  Text& neededClass = *needLevelTexts_.at(card.awakenLevel_);
  neededClass.SetText(FormatText(LocalText(kNeededClassText), step.needLevel));
  neededClass.SetColor(card.classLevel >= step.needLevel ? kAffordable : kLacking);
  neededClass.SetActive(true);
}

// Writes held against needed, so 3 tokens of 5 read "3/5" in kLacking, and 5 of 5 turn
// kAffordable. At the top level the amounts read "-" in kAffordable, whatever is held. It uses
// awakenInfo_ unchecked, so UpdateUI calls it after its own null check.
void CardAwakenUI::UpdateMaterials() {
  const CardDeckInfo& card = *drawCardDeckInfo_;
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  const bool atTop = card.awakenLevel_ >= DataMgr::MAX_AWAKEN_LEVEL;
  const auto show = [atTop](Text& text, const std::string& wording, bool enough) {
    text.SetText(atTop ? "-" : wording);
    text.SetColor(atTop || enough ? kAffordable : kLacking);
  };
  const auto showTokens = [&](Text& text, int held, int needed) {
    show(text, fmt::format("{}/{}", held, needed), held >= needed);
  };

  nationTokenIcon_->SetPicture(PicturePaths::NationToken(card.generalInfo_->nation));
  showTokens(*awakenMaterialCntText_[0], NationTokensFor(card), awakenInfo_->needNationToken);
  showTokens(*awakenMaterialCntText_[1], me.myToken_[TokenType::SuppressToken], awakenInfo_->needSuppressToken);
  showTokens(*awakenMaterialCntText_[2], me.myToken_[TokenType::PopularToken], awakenInfo_->needPopularToken);
  show(*awakenMaterialCntText_[3], FormatAmount(awakenInfo_->needSilver), me.moneySilver_ >= awakenInfo_->needSilver);
}

// At level 2 the marks of entries 0 and 1 are on, and entry 2 shows the class that the next step
// needs; at the maximum level no class text is left. The animated marks are turned off here too,
// which ends what OnAwakenGeneral began.
void CardAwakenUI::UpdateStepCheckImg() {
  const int level = drawCardDeckInfo_->awakenLevel_;
  for (int step = 0; step < DataMgr::MAX_AWAKEN_LEVEL; ++step) {
    stepCheckIcons_[step]->SetActive(step < level);
    stepCheckAniIcons_[step]->SetActive(false);
    needLevelTexts_[step]->SetActive(step == level);
  }
}

void CardAwakenUI::OnAwakeButton() {
  PlaySound(Sounds::kButton);
  if (!drawCardDeckInfo_ || awakenInfo_ == nullptr) return;
  if (const std::optional<int> refusal = AwakeningRefusal(*drawCardDeckInfo_, *awakenInfo_)) return ShowToast(*refusal);
  // A run of taps that was still going on as the last step's answer came was meant for that step.
  if (!isNetworkProcess_ && !Input::TapsGoingSince(awakenedAt_)) SendAwakenGeneral(drawCardDeckInfo_->id);
}

// The card travels with the request, so the answer changes the card it was sent for, even if the
// screen shows another by then.
void CardAwakenUI::SendAwakenGeneral(int generalId) {
  Request(&Api::awakenGeneralApi)
      .Field("generalID", generalId)
      .Holding(isNetworkProcess_)
      .Handling({kNotEnoughCurrency})
      .Send(this, &CardAwakenUI::OnAwakenGeneral, drawCardDeckInfo_);
}

void CardAwakenUI::OnAwakenGeneral(const Reply& reply, const CardPtr& card) {
  if (!reply.Ok()) return ShowToast(DataMgr::TEXT_NOT_ENOUGH_SILVER);
  ApplyAwakening(reply, *card);
  awakenedAt_ = Time::Ticks();

  LobbyUI& lobby = *LobbyUI::Instance();
  lobby.ResetCriticalDamage();
  lobby.UpdateMyMoney();
  lobby.cardDeckInfoUI_->UpdateStatInfo();
  lobby.cardDeckInfoUI_->RedrawDeckPage();
  lobby.lobbyBattleUI_->UpdateCardDeck();
  // The reply is applied and the lobby redrawn before this point, since both are due even if the
  // screen was closed in the meantime.
  if (!IsActive() || !drawCardDeckInfo_) return;

  UpdateUI();
  // Silver and tokens are shared between cards, so UpdateUI has run for another card too; the
  // animation belongs to the awakened one alone.
  if (card != drawCardDeckInfo_) return;
  awakenAni_->SetActive(false);  // it plays each time it is shown
  awakenAni_->SetActive(true);
  // Reaching level 3 lights the animated mark of entry 2. One second later UpdateStepCheckImg puts
  // the plain mark in its place.
  stepCheckAniIcons_[card->awakenLevel_ - 1]->SetActive(true);
  CallLater(kStepMarkDelay, &CardAwakenUI::UpdateStepCheckImg);
}

}  // namespace Vask
