/*
 * Turns a node's children, in their order, into a walking path, and picks among four static paths
 * by layout and side.
 */
#include "battle/Waypoints.h"

#include <stdexcept>

#include "battle/BattleMainMgr.h"

namespace Vask {

Path ReadPath(const Node& node) {
  Path points;
  for (const Node* point : node.Children()) points.push_back(point->WorldPosition());
  if (points.size() < 2) throw std::runtime_error(node.Path() + ": a path needs two points or more");
  return points;
}

// The reference is to a static list, which stays empty until that control's OnCreate fills it.
const Path& PathOf(PlayerState side) {
  if (BattleMainMgr::Instance()->IsCoopLayout()) {
    return IsNet(side) ? CoNetWaypointsControl::points : CoWaypointsControl::points;
  }
  return IsNet(side) ? NetWaypointsControl::points : WaypointsControl::points;
}

}  // namespace Vask
