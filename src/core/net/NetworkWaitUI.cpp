/*
 * Shows or hides a turning image, and on each call first stops the old turning and resets the
 * angle, so that repeated calls do not stack.
 */
#include "core/net/NetworkWaitUI.h"

#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {

void NetworkWaitUI::Bind(Binder& layout) { layout.Field("loadingImg_", loadingImg_); }

void NetworkWaitUI::ShowUI(bool bShow) {
  constexpr float kSecondsPerTurn = 2;
  constexpr int kTurns = 1000;
  SetActive(bShow);
  loadingImg_->CancelTweens();
  loadingImg_->SetRotation(0);
  // 1000 turns of 2 seconds last 2000 seconds, after which the image stands still.
  if (bShow) Animate(*loadingImg_).RotateTo(-360, kSecondsPerTurn).Repeat(kTurns);
}

}  // namespace Vask
