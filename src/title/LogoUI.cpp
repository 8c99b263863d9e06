/*
 * Plays the logos as a chain of callbacks: ShowLogo starts FadeIn, which schedules FadeOut, which
 * shows the second logo or loads the title. Each logo takes about 2 seconds: 0.5 to clear, 1 on
 * show and 0.5 to cover.
 */
#include "title/LogoUI.h"

#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"

namespace Vask {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kShownSeconds = 1;
constexpr int kFirstLogo = 0;
constexpr int kSecondLogo = 1;

}  // namespace

void LogoUI::Bind(Binder& layout) {
  layout.Field("firstCI_", firstCI_);
  layout.Field("secondCI_", secondCI_);
  layout.Field("fadeImg_", fadeImg_);
}

void LogoUI::OnStart() { ShowLogo(kFirstLogo); }

void LogoUI::ShowLogo(int step) {
  // FadeOut reads this once its fade has ended, to tell which logo has just gone.
  step_ = step;
  firstCI_->SetActive(step == kFirstLogo);
  secondCI_->SetActive(step == kSecondLogo);
  FadeIn();
}

void LogoUI::FadeIn() {
  FadeOverlay(1, 0).Then([this] { CallLater(kShownSeconds, &LogoUI::FadeOut); });
}

void LogoUI::FadeOut() {
  FadeOverlay(0, 1).Then([this] {
    if (step_ == kFirstLogo) {
      ShowLogo(kSecondLogo);
    } else {
      Scenes::Instance().Load("SceneTitle");
    }
  });
}

Tween& LogoUI::FadeOverlay(float from, float to) {
  return Animate().Value(from, to, kFadeSeconds, Ease::Linear, [this](float alpha) {
    fadeAlpha_.a = alpha;
    fadeImg_->SetColor(fadeAlpha_);
  });
}

}  // namespace Vask
