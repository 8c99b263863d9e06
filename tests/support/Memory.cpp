#include "support/Memory.h"

#include <fstream>
#include <string>
#include <string_view>

#include "support/Paths.h"

namespace Testing {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kAddressSpaceTellsWhatItTakes = false;
#else
constexpr bool kAddressSpaceTellsWhatItTakes = true;
#endif

/// A figure of /proc/self/status, in bytes.
std::uintmax_t OwnStatus(std::string_view field) {
  const std::string status = ReadFile("/proc/self/status");
  const size_t at = status.find(std::string(field) + ":");
  return at == std::string::npos ? 0 : std::stoull(status.substr(at + field.size() + 1)) * 1024;
}

}  // namespace

MemoryBound::MemoryBound(std::uintmax_t most) {
  // Starts the peak of what it holds again from what it holds now.
  std::ofstream("/proc/self/clear_refs") << "5";
  startHeld_ = OwnStatus("VmRSS");
  getrlimit(RLIMIT_AS, &usual_);
  if (kAddressSpaceTellsWhatItTakes) {
    const rlimit tight{.rlim_cur = OwnStatus("VmSize") + most, .rlim_max = usual_.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
  }
}

MemoryBound::~MemoryBound() { setrlimit(RLIMIT_AS, &usual_); }

std::uintmax_t MemoryBound::PeakGrowth() const {
  const std::uintmax_t peak = OwnStatus("VmHWM");
  return peak > startHeld_ ? peak - startHeld_ : 0;
}

}  // namespace Testing
