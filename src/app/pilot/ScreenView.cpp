/*
 * Walks the stage's tree of active nodes and describes what each one shows and whether a tap
 * reaches it. The clipping window and the fading of the parents are passed down, so each node is
 * judged with everything above it.
 */
#include "app/pilot/ScreenView.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Control.h"
#include "engine/input/HitMap.h"
#include "engine/scene/Stage.h"

namespace App {
using namespace Engine;
namespace {

/// A node without a size counts as a point.
bool Overlaps(const Rect& rect, const Rect& window) {
  // The intersection of an empty rectangle is empty as well, so a node without a size needs this
  // test of its centre.
  return rect.IsEmpty() ? window.Contains(rect.Center()) : !rect.Intersection(window).IsEmpty();
}

NodeView ViewNode(const Node& node, const HitMap& hits) {
  NodeView view{.path = node.Path(), .rect = node.CanvasRect()};
  if (const auto* text = node.Get<Text>(); text != nullptr && text->IsEnabled()) {
    view.text = text->GetText();
    view.cut = text->IsCut();
  }
  if (const auto* image = node.Get<Image>(); image != nullptr && image->IsEnabled() && image->IsMissing()) {
    view.missingPicture = image->GetPicture();
  }
  if (const auto* control = node.Get<Control>()) {
    const Action& action = control->MainAction();
    view.control = {.tap = action.label, .arg = action.arg, .reachable = control->IsReachable(hits)};
  }
  return view;
}

void ViewBelow(const Node& parent, const Rect& window, bool faded, const HitMap& hits, std::vector<NodeView>& views) {
  for (const Node* node : parent.Children()) {
    if (!node->IsActive()) continue;
    NodeView view = ViewNode(*node, hits);
    const bool invisible = faded || node->Alpha() <= 0;
    view.window = window;
    // A control that can be tapped counts as on screen even when it is fully transparent.
    view.onScreen = (view.control && view.control->reachable) || (!invisible && Overlaps(view.rect, window));
    // A mask narrows the window for its children, not for itself: a window from 0 to 100 and a
    // mask from 50 to 200 leave them 50 to 100.
    const Rect inner = node->Clips() ? window.Intersection(view.rect) : window;
    // Scene roots are not listed, but their clipping and fading still apply to what is below them.
    const bool isSceneRoot = parent.Parent() == nullptr;
    if (!isSceneRoot) views.push_back(std::move(view));
    ViewBelow(*node, inner, invisible, hits, views);
  }
}

}  // namespace

std::vector<NodeView> ViewScreen() {
  std::vector<NodeView> views;
  ViewBelow(Stage::Instance().Root(), {.max = kCanvasSize}, false, HitMap(), views);
  return views;
}

}  // namespace App
