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
  /// A save that was not written, as its reader would refuse a file that large; the file stays as it was.
  static constexpr int kTooLargeText = 974;
  /// Settings held back until the file as it was is kept beside, which could not be done.
  static constexpr int kNotKeptBesideText = 975;
  /// A file that the game kept under a name of its own rather than use it.
  static constexpr int kKeptAsideText = 976;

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
