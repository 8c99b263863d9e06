/*
 * Turns a track element into rising times with one value each, and sets a node's property to the
 * blend for a given time. Apply picks the keys around the time and passes the result to Write;
 * Capture and Restore use Read and Write to keep the value from before the animation. All
 * properties share one four-number value type, whose first numbers hold a position, a scale or a
 * single number.
 */
#include "engine/motion/Track.h"

#include <algorithm>

#include "engine/draw/Image.h"
#include "engine/layout/Element.h"
#include "engine/layout/Layouts.h"

namespace Engine {

Node& FindAnimatedNode(const Element& element, Node& root) {
  std::string name;
  // A missing attribute and the root's own name both mean the root, which the search below it need
  // not find.
  if (!element.Read("node", name) || name == root.Name()) return root;
  Node* node = root.Find(name);
  if (node == nullptr) element.Fail("there is no node \"" + name + "\" below the animator");
  return *node;
}

Track::Track(const Element& element, Node& root)
    : node_(&FindAnimatedNode(element, root)), image_(node_->Get<Image>()) {
  // The index is cast to Property, so these names must keep the order of that enumeration.
  const int property = element.ReadChoice(
      "property", {"pos", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "active", "color", "fill"});
  if (property < 0 || !element.Read("times", times_)) element.Fail("a track needs a property and times");
  if (!std::is_sorted(times_.begin(), times_.end())) element.Fail("the times should rise");
  property_ = static_cast<Property>(property);
  // Read and Write use the picture without checking that the node had one.
  if ((property_ == Property::Color || property_ == Property::Fill) && !image_) element.Fail("the node has no picture");

  if (std::string name; element.Read("ease", name)) {
    const auto ease = ParseEase(name);
    if (!ease) element.Fail("there is no ease \"" + name + "\"");
    ease_ = *ease;
  }
  ReadValues(element);
  // Apply uses one index for both lists.
  if (values_.size() != times_.size()) element.Fail("a track needs a value for each time");
  element.ExpectAllRead();
}

void Track::ReadValues(const Element& element) {
  if (property_ == Property::Color) {
    std::vector<std::string> words;
    element.Read("values", words);
    for (const std::string& word : words) {
      // Goes through the layouts, so a track can use the theme's colour names as well as written
      // colours.
      const auto color = Layouts::Instance().FindColor(word);
      if (!color) element.Fail("\"" + word + "\" is no colour");
      values_.push_back(*color);
    }
    return;
  }
  std::vector<float> numbers;
  element.Read("values", numbers);
  const size_t width = property_ == Property::Position ? 2 : 1;
  // A position takes two numbers for each key. For the rest, the one number goes into both fields,
  // so a scale of 2 becomes 2 by 2.
  for (size_t i = 0; i + width <= numbers.size(); i += width) values_.push_back({numbers[i], numbers[i + width - 1]});
}

void Track::Apply(float time) const {
  // Finds the first key later than the time. With keys at 0, 1 and 3 and a time of 2, that is the
  // key at 3, the one before is at 1, and the share is (2 - 1) / (3 - 1) = 0.5 before easing. Of
  // two keys at the same time the later one counts, which allows a jump and keeps the divisor
  // above 0.
  const size_t next = std::upper_bound(times_.begin(), times_.end(), time) - times_.begin();
  if (next == 0) return Write(values_.front());
  const size_t last = next - 1;
  // The last value holds after the end. Being active has no halfway state, so it switches at its
  // keys.
  if (next == times_.size() || property_ == Property::Active) return Write(values_[last]);
  const float share = Eased(ease_, (time - times_[last]) / (times_[next] - times_[last]));
  Write(values_[last] + (values_[next] - values_[last]) * share);
}

void Track::Capture() {
  // Read uses the node unchecked, so a node that is gone must be caught here.
  if (node_) rest_ = Read();
}

void Track::Restore() const { Write(rest_); }

Track::Value Track::Read() const {
  const Node& node = *node_;
  switch (property_) {
    case Property::Position: return {node.Position().x, node.Position().y};
    case Property::X: return {node.Position().x};
    case Property::Y: return {node.Position().y};
    case Property::Scale: return {node.Scale().x, node.Scale().y};
    case Property::ScaleX: return {node.Scale().x};
    case Property::ScaleY: return {node.Scale().y};
    case Property::Rotation: return {node.Rotation()};
    case Property::Alpha: return {node.Alpha()};
    case Property::Active: return {node.IsActiveSelf() ? 1.0f : 0.0f};
    case Property::Color: return image_->GetColor();
    case Property::Fill: return {image_->GetFill()};
  }
  return {};
}

void Track::Write(const Value& value) const {
  if (!node_) return;
  Node& node = *node_;
  switch (property_) {
    case Property::Position: return node.SetPosition({value.r, value.g});
    // X and Y, like the two single scales, keep the other coordinate's present value, so separate
    // tracks can drive each.
    case Property::X: return node.SetPosition({value.r, node.Position().y});
    case Property::Y: return node.SetPosition({node.Position().x, value.r});
    case Property::Scale: return node.SetScale({value.r, value.g});
    case Property::ScaleX: return node.SetScale({value.r, node.Scale().y});
    case Property::ScaleY: return node.SetScale({node.Scale().x, value.r});
    case Property::Rotation: return node.SetRotation(value.r);
    // Easing can overshoot: OutBack goes past 1 on its way.
    case Property::Alpha: return node.SetAlpha(Clamp01(value.r));
    case Property::Active: return node.SetActive(value.r != 0);
    case Property::Color: return image_->SetColor(value);
    case Property::Fill: return image_->SetFill(value.r);
  }
}

}  // namespace Engine
