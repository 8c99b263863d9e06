#pragma once

#include <string_view>

#include "core/ui/UIBase.h"

namespace Vask {

class TitleUI;

/// A new account's name, which only the server judges. Layout: Title/NicknameUI.
class NicknameUI : public UIBase {
 public:
  /// Why a name that the server refused was refused: its length, or else its characters.
  static int RefusalText(std::string_view name);

  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  /// The field keeps what was typed before.
  void ShowUI();

 private:
  void OnConfirmButton();
  void OnNameChanged();

  Ref<TitleUI> titleUI_;
  Ref<TextField> nickNameInput_;
  Ref<Text> nickNameCountText_;
  Ref<Image> nationIcon_;
};

}  // namespace Vask
