#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// What the player sees while an opponent is looked for. The back key does nothing on it.
class BattleSearchUI : public UIBase, public SceneInstance<BattleSearchUI> {
 public:
  void Bind(Binder& layout) override;
  void ShowUI(bool bShow) override;
  void OnCancelButton();

 private:
  Ref<Text> tipText_;
};

}  // namespace Vask
