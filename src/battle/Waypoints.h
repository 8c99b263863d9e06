#pragma once

#include <vector>

#include "battle/BattleTypes.h"
#include "core/Prelude.h"

namespace Vask {

/// The world positions that an enemy walks to, in order.
using Path = std::vector<Vec2>;

/// Reads a path from the children of a node. Fewer than two is an error.
Path ReadPath(const Node& node);

/// A path that the scene defines by the children of this component's node.
template <class Self>
class PathControl : public Component {
 public:
  void OnCreate() override { points = ReadPath(GetNode()); }

  static inline Path points;
};

class WaypointsControl : public PathControl<WaypointsControl> {};
class NetWaypointsControl : public PathControl<NetWaypointsControl> {};
class CoWaypointsControl : public PathControl<CoWaypointsControl> {};
class CoNetWaypointsControl : public PathControl<CoNetWaypointsControl> {};

/// The path of a side in the layout of the present battle.
const Path& PathOf(PlayerState side);

}  // namespace Vask
