#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"

namespace Engine {

/// What a control hands to its handler, which takes the one of these that its parameter's type asks for.
struct ActionValue {
  int arg = 0;
  bool on = false;
  float value = 0;
  std::string text;
};

/// The handler that a layout connects to a control, as in `tap="MenuClick" arg="3"`.
struct Action {
  Callback<const ActionValue&> handler;
  /// "Class::Handler"; empty when the layout names none.
  std::string label;
  std::optional<int> arg;

  void Invoke(ActionValue value = {}) const {
    value.arg = arg.value_or(0);
    handler(value);
  }
};

}  // namespace Engine
