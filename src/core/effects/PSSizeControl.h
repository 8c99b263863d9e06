#pragma once

#include "core/Prelude.h"
#include "engine/layout/Binder.h"

namespace Vask {

/// Holds a particle effect and its direct children at the scale `scaleNumber`, whoever takes it over.
class PSSizeControl : public Component {
 public:
  void Bind(Binder& layout) override { layout.Property("scaleNumber", scaleNumber); }

  void OnFrame() override {
    Node& node = GetNode();
    node.SetScale(scaleNumber);
    for (int i = 0; i < node.ChildCount(); ++i) node.Child(i).SetScale(scaleNumber);
  }

 private:
  float scaleNumber = 1;
};

}  // namespace Vask
