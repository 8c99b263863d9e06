#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace App {

/// What can be seen of one shown node from outside. Rectangles are canvas pixels from the top left.
struct NodeView {
  struct Control {
    /// "Class::Handler"; empty when its layout names none.
    std::string tap;
    std::optional<int> arg;
    /// A tap at its centre would arrive.
    bool reachable = false;
  };

  std::string path;
  Engine::Rect rect;
  /// The part of the screen that the masks above it leave to it.
  Engine::Rect window;
  /// False when it lies wholly outside that part, or has faded out.
  bool onScreen = true;
  std::optional<std::string> text;
  bool cut = false;
  /// The path of a picture whose file is missing; otherwise empty.
  std::string missingPicture;
  std::optional<Control> control;
};

/// All nodes that are not hidden, parents first.
std::vector<NodeView> ViewScreen();

}  // namespace App
