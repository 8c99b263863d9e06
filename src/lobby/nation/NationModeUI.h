#pragma once

#include "lobby/ClosableScreen.h"
#include "lobby/SecondTimer.h"
#include "lobby/Stamina.h"
#include "lobby/nation/NationMode.h"

namespace Vask {

class NationBattleReadyUI;
class HelpPopup;

/// What the main screens of both nation modes do alike: the season's countdown, the stamina, and the way into a
/// battle.
class NationModeUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  using UIBase::ShowUI;
  void ShowUI();
  void UpdateStamina();
  /// A start was refused: frees this screen and its battle-ready popup.
  void UnlockStart();

  void OnHelpButton();
  /// 1 pays with gold; anything else with an advertisement.
  void OnChargeStamina(int type);

 protected:
  /// Opens the battle-ready popup, unless a start is under way.
  void ChooseRegion(int index);

 private:
  virtual NationMode Mode() const = 0;
  virtual void ShowRegions() = 0;

  void UpdateTime();
  void OnStartBattle();
  void SendChargeStamina(Stamina::Payment payment);

  Ref<HelpPopup> helpUI_;
  Ref<NationBattleReadyUI> battleReadyUI_;
  Ref<Text> remainTimeText_;
  Ref<Text> staminaText_;

  SecondTimer timer_;
  bool bStartBattle_ = false;      ///< a start is under way
  bool isNetworkProcess_ = false;  ///< a charge is under way
};

}  // namespace Vask
