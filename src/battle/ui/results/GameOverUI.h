#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The fanfare between the end of a battle and its result screen. It closes by itself or at a tap.
class GameOverUI : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;

  void ShowUI(bool bWin, bool bAccountLevelUp, bool bCoop);
  void OnCloseButton();

 private:
  void OnEndEffect(Animator& effect);
  void ShowTickets();
  void DismissUI();

  Ref<Animator> winEffect_;
  Ref<Animator> loseEffect_;
  Ref<Animator> coopEffect_;
  Ref<Node> coopGameUI_;
  Ref<Node> coopTicketIcon_;
  Ref<Text> coopCardTicketCntText_;

  bool bIdleState_ = false;
  bool bWin_ = false;
  bool bAccountLevelUp_ = false;
};

}  // namespace Vask
