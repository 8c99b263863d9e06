#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace Vask {

/// The shown nodes of the present scene that a target names. A target is names joined by "/", each of a node anywhere
/// below the one before; "name[2]" is the third of that name in reading order, and a name alone is all of them.
std::vector<Node*> FindMaskTargets(std::string_view target);

/// Dims and blocks the screen but for a window, which it keeps over its target. While the target is not shown, as
/// before a reply has opened its screen, there is no window. Layout: Tutorial/Mask.
class TouchMask : public Component {
 public:
  /// Without a target the window stays as the layout has it.
  void PointAt(std::string target);

  void Bind(Binder& layout) override;
  void OnStart() override { FollowTarget(); }
  void OnFrame() override { FollowTarget(); }

 private:
  void FollowTarget();
  /// Undoes what a drag or the wheel did through the window, which could carry the target out of sight.
  void HoldStill(const Node& target);
  void PlaceWindow(const Rect& rect);

  Ref<Image> shade_;
  Ref<Node> window_;
  Ref<Node> shutter_;
  Ref<Node> pointer_;
  Ref<Text> touchText_;

  std::string target_;
  Ref<ScrollView> heldView_;
  float heldOffset_ = 0;
};

}  // namespace Vask
