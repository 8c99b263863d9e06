#pragma once

#include <array>

#include "core/Prelude.h"

namespace Vask {

/// The title's request to accept the terms. `TitleUI` keeps the answers. Layout: Title/ContactUI.
class ContactUI : public Component {
 public:
  void Bind(Binder& layout) override;

  void ShowUI();
  /// Ticks the two boxes, and offers the start button while both are ticked.
  void ShowAgreements(bool terms, bool privacy);
  void OnCloseButton();

 private:
  std::array<Ref<Toggle>, 2> agreeToggles_;
  Ref<Node> closeButton_;
  Ref<Node> startButton_;
};

}  // namespace Vask
