#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The black curtain between scenes. Layout: Core/FadeControlUI.
class FadeControlUI : public Component {
 public:
  static constexpr float kSeconds = 1;

  void Bind(Binder& layout) override;

  /// Black at once, for a scene that fades out a little after its start.
  void Cover();
  /// Darkens the screen over a second and stays.
  void FadeIn();
  /// Clears it over a second and hides the curtain; taps pass through it meanwhile.
  void FadeOut();
  /// A curtain that ends transparent is hidden.
  void FadeUI(float start, float end, float lerpTime);

 private:
  Ref<Node> fadePanel;
};

}  // namespace Vask
