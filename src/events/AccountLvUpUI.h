#pragma once

#include "lobby/ClosableScreen.h"

namespace Vask {

/// Celebrates a new account level under the banner of the player's nation.
class AccountLvUpUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;

  void SetEnableUI(bool bShow);
  void OnEndAni();

 private:
  Ref<Text> levelText_;
  Ref<Animator> levelUpAni_;
};

}  // namespace Vask
