#pragma once

#include "core/ui/UIBase.h"
#include "lobby/SecondTimer.h"

namespace Vask {

/// The ways to play a duel or a co-operative battle, with what it pays and what it costs.
class BattleModeUI : public UIBase {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  /// Opens it either way.
  void ShowUI(bool coopMode) override;
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }
  void UpdateCashChargeInfo();

  void OnPlayWithFriendsButton();
  void OnPlayQuickButton();
  void OnPlayPraticeButton();
  void OnCoopChargeButton();
  void OnCoopAdChargeButton();

 private:
  void ShowCoopEntry();
  void EnableButton() { bDisableButton_ = false; }

  Ref<Text> titleText_;
  Ref<Text> descText_;
  Ref<Text> coopEnterTitleText_;
  Ref<Text> coopEnterCntText_;
  Ref<Text> adChargeText_;
  Ref<Text> cashChargeText_;
  Ref<Text> enterPriceCnt_;
  Ref<Node> pvpIcon_;
  Ref<Node> coopIcon_;
  Ref<Node> pvpRewardSlot_;
  Ref<Node> coopRewardSlot_;
  Ref<Node> coopEnterSlot_;
  Ref<Node> practiceButton_;
  Ref<Node> ticketSlot_;
  Ref<Node> goldEnterSlot_;

  bool bCoopMode_ = false;
  bool isNetworkProcess_ = false;  ///< a charge by gold is under way
  bool bDisableButton_ = false;    ///< the advertisement's button is locked
  bool bUpdateTime_ = false;
  SecondTimer timer_;
};

}  // namespace Vask
