#pragma once

#include "core/Prelude.h"

namespace Vask {

/// A popup for playing with a friend. Rooms are not offered yet, so nothing opens these and their buttons only click.
class BattleFriendsPopup : public Component {
 public:
  void Bind(Binder& layout) override;
  virtual void ShowUI([[maybe_unused]] bool bPvpMode) { SetActive(true); }
  void OnCloseButton();

 protected:
  void Click();
};

/// Whether to make a room or to enter one.
class BattleFriendsModeUI : public BattleFriendsPopup {
 public:
  void Bind(Binder& layout) override;
  void ShowUI(bool bPvpMode) override;

 private:
  Ref<Text> titleText_;
  Ref<Text> descText_;
};

/// Shows the password of the player's room.
class BattleFriendsMakeRoomUI : public BattleFriendsPopup {};

/// Asks for the password of a friend's room.
class BattleFriendsEnterRoomUI : public BattleFriendsPopup {
 public:
  void Bind(Binder& layout) override;
};

}  // namespace Vask
