#pragma once

#include <string_view>

namespace Engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// A component that the keyboard writes into while it has the focus.
class TextReceiver {
 public:
  virtual void OnText(std::string_view text) = 0;
  /// What the input method shows but has not yet committed; empty when that ends.
  virtual void OnComposition(std::string_view text) = 0;
  virtual void OnKey(EditKey key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  virtual ~TextReceiver() = default;
};

}  // namespace Engine
