#pragma once

#include "core/Prelude.h"

namespace Vask {

/// The node's component of that class, which it is given if it has none.
template <class T>
T& GetOrAdd(Node& node) {
  T* present = node.Get<T>();
  return present != nullptr ? *present : node.Add<T>();
}

}  // namespace Vask
