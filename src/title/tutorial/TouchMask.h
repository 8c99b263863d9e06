#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace Vask {

/// The shown nodes of the present scene that a target names. A target is names joined by "/", each of a node anywhere
/// below the one before; "name[2]" is the third of that name in reading order, and a name alone is all of them.
std::vector<Node*> FindMaskTargets(std::string_view target);
/// Where the controls on screen are that lie outside `overlay`, on the canvas. A control that covers most of the
/// screen is a backdrop that takes any tap, and is left out.
std::vector<Rect> ControlsOutside(const Node& overlay);

/// Dims and blocks the screen but for a window, which it keeps over its target. The window opens once the mask takes
/// taps, so that what it shows can be tapped at once; while the target is not shown, as before a reply has opened its
/// screen, there is no window. Layout: Tutorial/Mask.
class TouchMask : public Component {
 public:
  /// Without a target the window stays as the layout has it.
  void PointAt(std::string target);
  /// Opens the window, with its pointer: the taps that it shows are taken from now on.
  void Open();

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
  bool open_ = false;
  Ref<ScrollView> heldView_;
  float heldOffset_ = 0;
};

}  // namespace Vask
