#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Vask {

/// The toast, of which a scene has one. Layout: Core/TipMsgUI.
class TipMsgUI : public Component, public SceneInstance<TipMsgUI> {
 public:
  void Bind(Binder& layout) override;

  /// Replaces the toast that is showing, and starts its time anew.
  void ShowMsg(std::string_view msg, float showTime = 1);

 private:
  void DisableUI();

  Ref<Text> msgText_;
};

/// Shows the scene's toast for a second, if it has one.
void ShowToast(std::string_view message);
void ShowToast(int textId);

}  // namespace Vask
