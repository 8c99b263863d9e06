#pragma once

#include "core/records/CardDeckInfo.h"

namespace Vask {

class UIBase;

/// What the shared screens ask of the lobby, which derives from this.
class LobbyHost {
 public:
  /// Null outside the lobby scene.
  static LobbyHost* Current() { return current_; }

  /// The screen stack, whose top gets the back key.
  virtual void AddPopupUI(UIBase* screen) = 0;
  /// Takes that screen off the stack, even if another has been opened over it.
  virtual void RemovePopupUI(UIBase* screen) = 0;

  /// Opens the card detail, with its use button hidden and the others disabled, over the message box.
  virtual void ShowCardPreview(const CardPtr& card) = 0;

  virtual bool IsTutorialShown() const = 0;
  /// Lets the tutorial overlay advance, as a tap on its mask does.
  virtual void AdvanceTutorial() = 0;

 protected:
  LobbyHost() { current_ = this; }
  virtual ~LobbyHost() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline LobbyHost* current_ = nullptr;
};

}  // namespace Vask
