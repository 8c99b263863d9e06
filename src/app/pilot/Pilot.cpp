#include "app/pilot/Pilot.h"

namespace App {

Pilot::Pilot(const Options& options) : devices_(options.assets, options.dataDir, options.now), game_(options) {}

void Pilot::Tick(int64_t count) {
  for (; count > 0 && !game_.IsQuitting(); --count) {
    // TODO(issue 7): wait until the built-in battle server has answered what was written to it.
    devices_.PrepareTick();
    game_.Tick();
  }
}

}  // namespace App
