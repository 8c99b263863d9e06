#pragma once

#include "lobby/ClosableScreen.h"
#include "lobby/nation/NationMode.h"

namespace Vask {

/// The last look before a nation battle: the region's own rule and the price of the entry.
class NationBattleReadyUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI(int regionIndex);
  void OnBattleStart();
  void UnlockStart() { bDisableButton_ = false; }

  /// Each showing drops its handlers.
  Event<> OnStartCallBack;

 private:
  virtual NationMode Mode() const = 0;
  virtual void ShowReward([[maybe_unused]] int regionIndex) {}

  Ref<Text> titleText_;
  Ref<Text> descText_;
  Ref<Text> staminaText_;
  Ref<Node> goldIcon_;
  Ref<Node> staminaIcon_;

  bool bDisableButton_ = false;
};

class NationOccupyBattleReadyUI : public NationBattleReadyUI {
 public:
  void Bind(Binder& layout) override;

 private:
  NationMode Mode() const override { return NationMode::Occupy(); }
  void ShowReward(int regionIndex) override;

  Ref<Image> rewardImg_;
};

class NationSuppressBattleReadyUI : public NationBattleReadyUI {
  NationMode Mode() const override { return NationMode::Suppress(); }
};

}  // namespace Vask
