#pragma once

#include <array>
#include <string>

#include "core/ui/UIBase.h"

namespace Vask {

class Reply;

/// A player's profile, fetched from the game server. Layout: Title/UserInfoUI.
class UserInfoUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  /// Asks for the profile; the reply opens the screen.
  void ShowUI(const std::string& userId);
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  struct Profile;

  void OnUserInfo(const Reply& reply, bool isMydata);
  void ShowPlayer(const Profile& profile);
  void ShowRecords(const Profile& profile);
  void OnRepotButton();

  Ref<Text> nickNameText_;
  Ref<Text> ranknameText_;
  Ref<Text> rankPointText_;
  Ref<Text> levelText_;
  Ref<Image> nationIcon_;
  Ref<Image> nationEmblem_;
  Ref<Image> rankIcon_;
  std::array<Ref<Text>, 6> playerRecodeInfoTexts_;
};

}  // namespace Vask
