/*
 * Plays one of three fanfares and then hands over to the result screen. ShowUI stores the outcome,
 * starts the matching effect and sets a timer; when the intro completes, OnEndEffect moves the
 * effect to its idle loop and, in co-op, brings up the tickets. The timer and the close button
 * both end in DismissUI, which passes the stored outcome to BattleUI.
 */
#include "battle/ui/results/GameOverUI.h"

#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/BattleUI.h"
#include "core/SoundControl.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr int kWinSound = 20005;
constexpr int kLoseSound = 20006;
constexpr float kShowSeconds = 5;

}  // namespace

void GameOverUI::Bind(Binder& layout) {
  layout.Field("winEffect_", winEffect_);
  layout.Field("loseEffect_", loseEffect_);
  layout.Field("coopEffect_", coopEffect_);
  layout.Field("coopGameUI_", coopGameUI_);
  layout.Field("coopTicketIcon_", coopTicketIcon_);
  layout.Field("coopCardTicketCntText_", coopCardTicketCntText_);
  layout.Tap("OnCloseButton", &GameOverUI::OnCloseButton);
}

void GameOverUI::OnCreate() {
  for (Animator* effect : {winEffect_, loseEffect_, coopEffect_}) {
    // The handler captures its own effect, because the event's argument does not tell OnEndEffect
    // which animator has finished.
    effect->completed.Subscribe(this, [this, effect](const std::string&) { OnEndEffect(*effect); });
  }
}

void GameOverUI::ShowUI(bool bWin, bool bAccountLevelUp, bool bCoop) {
  SetActive(true);
  bWin_ = bWin;
  bAccountLevelUp_ = bAccountLevelUp;
  bIdleState_ = false;

  // Co-op takes precedence over the outcome: a lost co-op battle still plays the co-op effect,
  // with the winning sound.
  Animator* shown = bCoop ? coopEffect_ : bWin ? winEffect_ : loseEffect_;
  for (Animator* effect : {winEffect_, loseEffect_, coopEffect_}) effect->SetActive(effect == shown);
  shown->Play(bCoop ? "start" : "Start", false);
  PlaySound(bCoop || bWin ? kWinSound : kLoseSound);
  CallLater(kShowSeconds, &GameOverUI::DismissUI);
}

void GameOverUI::OnEndEffect(Animator& effect) {
  // Only the first completion after ShowUI counts. Should the idle loop report completions too,
  // they must not restart it or show the tickets again.
  if (std::exchange(bIdleState_, true)) return;
  const bool coop = &effect == coopEffect_;
  if (coop) ShowTickets();
  effect.Play(coop ? "idle" : "Idle", true);
}

void GameOverUI::ShowTickets() {
  constexpr float kStartScale = 1.5f;
  const bool earnsTickets = CurrentBattleKind() != BattleKind::Nation;
  coopGameUI_->SetActive(true);
  coopTicketIcon_->SetActive(earnsTickets);
  coopCardTicketCntText_->SetText(earnsTickets ? "+" + std::to_string(BattleMainMgr::Instance()->resultGetCardTicket_)
                                               : "");
  coopGameUI_->SetScale(kStartScale);
  Animate(*coopGameUI_).ScaleTo({1, 1}, 0.3f, Ease::OutQuad);
}

void GameOverUI::OnCloseButton() {
  // Otherwise the timer would still fire after the tap and open the result screen a second time.
  CancelCall(&GameOverUI::DismissUI);
  DismissUI();
}

void GameOverUI::DismissUI() {
  SetActive(false);
  // Hidden again here, so that the next co-op fanfare starts without the tickets until its intro
  // ends.
  coopGameUI_->SetActive(false);
  BattleUI::Instance()->ShowResultUI(bWin_, bAccountLevelUp_);
}

}  // namespace Vask
