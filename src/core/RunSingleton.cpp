/*
 * Keeps the list of pending resets and runs it newest first.
 */
#include "core/RunSingleton.h"

#include <vector>

namespace Vask {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void OnRunSingletonReset(void (*reset)()) { Resets().push_back(reset); }

void ResetRunSingletons() {
  while (!Resets().empty()) {
    const auto reset = Resets().back();
    // Taken off before the call, so a reset may register another one, which this loop then runs
    // too.
    Resets().pop_back();
    reset();
  }
}

}  // namespace Vask
