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
  /// Clears it over a second and hides the curtain.
  void FadeOut();
  /// For a scene whose guard ends before its curtain is gone: a curtain that is lifting leaves the taps to the scene
  /// from now until it comes down again. One that stands or is coming down keeps them.
  void LetTapsThrough();
  /// A curtain that ends transparent is hidden.
  void FadeUI(float start, float end, float lerpTime);

 private:
  Ref<Node> fadePanel;
  bool isLifting_ = false;
};

}  // namespace Vask
