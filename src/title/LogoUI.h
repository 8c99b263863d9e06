#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The logo scene: it fades two logos in and out, one after the other, and then loads the title.
class LogoUI : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;

 private:
  void ShowLogo(int step);
  /// The overlay clears, and the logo stays for a moment.
  void FadeIn();
  /// The overlay covers the logo, and what comes next follows.
  void FadeOut();
  Tween& FadeOverlay(float from, float to);

  Ref<Node> firstCI_;
  Ref<Node> secondCI_;
  Ref<Image> fadeImg_;
  Color fadeAlpha_;
  int step_ = 0;
};

}  // namespace Vask
