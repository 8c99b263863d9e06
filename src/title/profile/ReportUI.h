#pragma once

#include <array>

#include "core/ui/UIBase.h"

namespace Vask {

/// The form for reporting a player, with at most one reason ticked. It sends nothing. Layout: Title/ReportUI.
class ReportUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  static constexpr int kNoReason = -1;

  void OnToggleChanged(int reason);

  std::array<Ref<Toggle>, 5> listToggles_;
  int prevSlot_ = kNoReason;
};

}  // namespace Vask
