#include "platform/Devices.h"

#include "engine/base/Time.h"

namespace Platform {

HeadlessDevices::HeadlessDevices(const std::filesystem::path& assetDir, const std::filesystem::path& dataDir,
                                 std::optional<Engine::WallClock::Instant> start)
    : CommonDevices(assetDir, dataDir) {
  http.ResetAtClose();
  if (start) {
    manualClock_.emplace(*start);
  } else {
    systemClock_.emplace();
  }
}

void HeadlessDevices::PrepareTick() {
  // In this order, so that a server which follows the clock sees every request at the same time on every run.
  http.Settle();
  sockets.Settle();
  constexpr auto kTick =
      std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(Engine::kTickSeconds));
  if (manualClock_) manualClock_->Advance(kTick);
}

}  // namespace Platform
