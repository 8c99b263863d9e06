/*
 * Cuts a window into a shade over the screen, so that it frames nodes named by a path such as
 * "menu/cell[1]". PointAt and Open both lead to FollowTarget, which looks the path up in the
 * scene, holds the list around the target still and puts the window and its pointer in place.
 * ControlsOutside stands apart: it gathers the visible areas of controls that do not belong to a
 * given overlay.
 */
#include "title/tutorial/TouchMask.h"

#include <algorithm>
#include <charconv>

#include "engine/controls/ScrollView.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Control.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Scenes.h"

namespace Vask {
namespace {

/// A window whose centre lies lower than this has no room for the pointer beneath it.
constexpr float kLowestPointerRoom = 1500;

// Searches depth first, skips hidden branches, and does not look for further matches inside a
// match.
void CollectShown(const Node& parent, std::string_view name, std::vector<Node*>& found) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (child.Name() == name) {
      found.push_back(&child);
    } else {
      CollectShown(child, name, found);
    }
  }
}

std::pair<long, float> ReadingOrder(const Node& node) {
  // Rounding y puts the cells of one row level: (300, 100.2) and (100, 99.8) both get 100, so x
  // decides and the second comes first.
  const Vec2 center = node.CanvasRect().Center();
  return {std::lround(center.y), center.x};
}

/// `step` is "name" or "name[index]".
std::vector<Node*> FindBelow(const std::vector<Node*>& parents, std::string_view step) {
  const size_t bracket = step.find('[');
  std::vector<Node*> found;
  for (const Node* parent : parents) CollectShown(*parent, step.substr(0, bracket), found);
  if (bracket == std::string_view::npos) return found;

  // By their places, as a list's cells are in no order in the tree.
  std::stable_sort(found.begin(), found.end(), [](Node* a, Node* b) { return ReadingOrder(*a) < ReadingOrder(*b); });
  // from_chars leaves index alone when it reads no number, so this start value then selects
  // nothing. Counting begins at 0: among three matches, [1] is the second and [3] finds none.
  size_t index = found.size();
  std::from_chars(step.data() + bracket + 1, step.data() + step.size(), index);
  return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
}

Rect RectAround(const std::vector<Node*>& nodes) {
  Rect all = nodes.front()->CanvasRect();
  for (const Node* node : nodes) {
    const Rect rect = node->CanvasRect();
    all = {glm::min(all.min, rect.min), glm::max(all.max, rect.max)};
  }
  return all;
}

/// A backdrop covers more than this share of the canvas.
constexpr float kBackdropShare = 0.5f;

void CollectControls(const Node& parent, const Node& overlay, const Rect& window, std::vector<Rect>& found) {
  for (const Node* node : parent.Children()) {
    if (!node->IsActive() || node == &overlay || node->Alpha() <= 0) continue;
    const Rect rect = node->CanvasRect();
    // The visible part is what gets reported, but the whole rectangle is measured against the
    // backdrop share, so a backdrop clipped small is still left out.
    const Rect seen = rect.Intersection(window);
    const Vec2 size = rect.Size();
    if (node->Get<Control>() != nullptr && !seen.IsEmpty() &&
        size.x * size.y < kBackdropShare * kCanvasSize.x * kCanvasSize.y) {
      found.push_back(seen);
    }
    // A node that does not clip passes on the window it was given, as its children may reach
    // beyond its edges.
    CollectControls(*node, overlay, node->Clips() ? seen : window, found);
  }
}

}  // namespace

std::vector<Rect> ControlsOutside(const Node& overlay) {
  std::vector<Rect> found;
  CollectControls(Scenes::Instance().Root(), overlay, {.max = kCanvasSize}, found);
  return found;
}

std::vector<Node*> FindMaskTargets(std::string_view target) {
  std::vector<Node*> nodes{&Scenes::Instance().Root()};
  // For "a/b[1]" the steps are "a" and "b[1]"; after the last, start is 7, past the size of 6, and
  // the loop ends.
  for (size_t start = 0; start <= target.size();) {
    const size_t end = std::min(target.find('/', start), target.size());
    nodes = FindBelow(nodes, target.substr(start, end - start));
    start = end + 1;
  }
  return nodes;
}

void TouchMask::Bind(Binder& layout) {
  layout.Property("target", target_);
  layout.Field("shade_", shade_);
  layout.Field("window_", window_);
  layout.Field("shutter_", shutter_);
  layout.Field("pointer_", pointer_);
  layout.Field("touchText_", touchText_);
  shade_->SetHole(window_);
}

void TouchMask::PointAt(std::string target) {
  target_ = std::move(target);
  FollowTarget();
}

void TouchMask::Open() {
  open_ = true;
  FollowTarget();
}

void TouchMask::FollowTarget() {
  const std::vector<Node*> nodes = target_.empty() ? std::vector<Node*>{} : FindMaskTargets(target_);
  // Without a target the window opens where it stands; when a target is not found, the shutter
  // takes its place.
  const bool hasWindow = open_ && (target_.empty() || !nodes.empty());
  window_->SetActive(hasWindow);
  shutter_->SetActive(!hasWindow);
  if (nodes.empty()) return;
  // Must precede RectAround: putting the list back at its held offset can move the target.
  HoldStill(*nodes.front());
  PlaceWindow(RectAround(nodes));
}

void TouchMask::HoldStill(const Node& target) {
  ScrollView* view = target.GetInParents<ScrollView>();
  if (view == nullptr) return;
  // The same list goes back to the offset it had when first held; another list is held at its
  // present offset.
  if (view == heldView_.Get()) return view->SetOffset(heldOffset_);
  heldView_ = view;
  heldOffset_ = view->Offset();
}

void TouchMask::PlaceWindow(const Rect& rect) {
  GetNode().SetSize(rect.Size());
  GetNode().SetWorldPosition(CanvasToWorld(rect.Center()));
  // From above, the pointer is upside down, and its caption is turned back so that it can be read.
  const float rotation = rect.Center().y > kLowestPointerRoom ? 180 : 0;
  pointer_->SetRotation(rotation);
  touchText_->GetNode().SetRotation(rotation);
}

}  // namespace Vask
