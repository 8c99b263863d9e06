#pragma once

#include "engine/base/Time.h"

namespace Vask {

/// Counts fixed steps for something that is done once a second.
class SecondTimer {
 public:
  /// True at the step that completes a second.
  bool Step() {
    elapsed_ += Engine::kTickSeconds;
    if (elapsed_ < 1) return false;
    Reset();
    return true;
  }
  void Reset() { elapsed_ = 0; }

 private:
  float elapsed_ = 0;
};

}  // namespace Vask
