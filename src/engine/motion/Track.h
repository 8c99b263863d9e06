#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

namespace Engine {

struct Element;

/// The keyframes of one property of one node.
class Track {
 public:
  /// From a `<Track>` element, whose node lies at or below `root`.
  Track(const Element& element, Node& root);

  float Length() const { return times_.back(); }
  void Apply(float time) const;

  /// Remembers the property's present value, for `Restore`.
  void Capture();
  void Restore() const;

 private:
  enum class Property { Position, X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Active, Color, Fill };
  /// Up to four numbers, of which a property uses the first few.
  using Value = Color;

  void ReadValues(const Element& element);
  Value Read() const;
  void Write(const Value& value) const;

  Ref<Node> node_;
  Ref<Image> image_;
  Property property_ = Property::Position;
  Ease ease_ = Ease::Linear;
  std::vector<float> times_;
  std::vector<Value> values_;
  Value rest_;
};

/// The node that an element's `node` attribute names at or below `root`; `root` itself without the attribute.
Node& FindAnimatedNode(const Element& element, Node& root);

}  // namespace Engine
