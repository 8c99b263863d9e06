#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The terms of use, in Korean or else in English. Layout: Title/ContractViewUI.
class ContractViewUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  Ref<Node> koreaText_;
  Ref<Node> englishText_;
};

}  // namespace Vask
