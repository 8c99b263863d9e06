#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Vask {

/// The toast, of which a scene has one. It also tells the player when progress cannot be saved, or a damaged file was
/// set aside. Layout: Core/TipMsgUI.
class TipMsgUI : public Component, public SceneInstance<TipMsgUI> {
 public:
  static constexpr int kFullStorageText = 970;
  static constexpr int kReadOnlyStorageText = 971;
  /// A file that the game read in part, and keeps beside as it was.
  static constexpr int kFileReadInPartText = 973;
  static constexpr int kDamagedFileText = 972;
  /// Settings that are not written: too large for any save, or held back until the file as it was is kept beside.
  static constexpr int kSettingsTooLargeText = 974;
  static constexpr int kSettingsNotKeptBesideText = 975;

  void Bind(Binder& layout) override;

  /// Replaces the toast that is showing, and starts its time anew.
  void ShowMsg(std::string_view msg, float showTime = 1);

 private:
  void DisableUI();
  void ShowStorageTrouble();
  void ClearStorageTrouble();

  Ref<Text> msgText_;
};

/// Shows the scene's toast for a second, if it has one.
void ShowToast(std::string_view message);
void ShowToast(int textId);

}  // namespace Vask
