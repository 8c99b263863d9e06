#pragma once

#include <array>

#include "core/ui/UIBase.h"

namespace Vask {

/// Tells what the account level is good for. Layout: Title/AccountHelpUI.
class AccountHelpUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  void ShowUI(bool bShow) override;
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  std::array<Ref<Text>, 5> descText_;
};

}  // namespace Vask
