#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

class TitleUI;

/// A new account's name, which only the server judges. Layout: Title/NicknameUI.
class NicknameUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  /// The field keeps what was typed before.
  void ShowUI();

 private:
  void OnConfirmButton();

  Ref<TitleUI> titleUI_;
  Ref<TextField> nickNameInput_;
  Ref<Image> nationIcon_;
};

}  // namespace Vask
