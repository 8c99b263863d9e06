/*
 * Fades a full-screen panel in or out, with `FadeUI` resetting it through `Cover` before each run.
 */
#include "core/ui/FadeControlUI.h"

#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {

void FadeControlUI::Bind(Binder& layout) { layout.Field("fadePanel", fadePanel); }

void FadeControlUI::Cover() {
  // An earlier fade must stop first, or it could go on changing the alpha set below.
  fadePanel->CancelTweens();
  fadePanel->SetActive(true);
  fadePanel->SetTouchable(true);
  fadePanel->SetAlpha(1);
  isLifting_ = false;
}

void FadeControlUI::LetTapsThrough() {
  if (isLifting_) fadePanel->SetTouchable(false);
}

void FadeControlUI::FadeIn() { FadeUI(0, 1, kSeconds); }

void FadeControlUI::FadeOut() { FadeUI(1, 0, kSeconds); }

void FadeControlUI::FadeUI(float start, float end, float lerpTime) {
  Cover();
  // Must follow `Cover`, which clears the flag.
  isLifting_ = end < start;
  fadePanel->SetAlpha(start);
  Animate(*fadePanel).FadeTo(end, lerpTime).Then([this, end] { fadePanel->SetActive(end > 0); });
}

}  // namespace Vask
