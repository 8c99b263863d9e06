#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/Math.h"

namespace Engine {

/// How a node of the canvas places its children.
enum class Flow : uint8_t { Free, Row, Column, Grid };

/// Start is the left or the top.
enum class Align : uint8_t { Start, Center, End, Stretch };

/// What a node of the canvas asks of the layout. Index 0 of each pair is the horizontal axis, 1 the vertical.
struct Box {
  /// Its own size. Where that is open and no anchors or container settle it, the content does.
  std::array<std::optional<float>, 2> size;
  /// Anchors: the distances from the parent's left and top, and from its right and bottom. Neither: centred.
  std::array<std::optional<float>, 2> start;
  std::array<std::optional<float>, 2> end;
  /// Its share of the room that is left over in a row or column.
  float grow = 0;
  /// Anchored to its parent although that is a row, column or grid.
  bool floats = false;

  Flow flow = Flow::Free;
  /// Across a row or column, for children without a size of their own; with `Stretch` the others are centred.
  Align align = Align::Stretch;
  /// Along a row or column; for a grid, how its rows lie.
  Align justify = Align::Start;
  Vec2 gap{};
  Vec2 paddingStart{};
  Vec2 paddingEnd{};
  int columns = 1;
};

}  // namespace Engine
