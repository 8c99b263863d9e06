#include "support/Memory.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>

#include <unistd.h>

#include "support/Paths.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace Testing {
namespace {

/// A figure of /proc/self/status, in bytes.
std::uintmax_t OwnStatus(std::string_view field) {
  const std::string status = ReadFile("/proc/self/status");
  const size_t at = status.find(std::string(field) + ":");
  return at == std::string::npos ? 0 : std::stoull(status.substr(at + field.size() + 1)) * 1024;
}

#ifdef __SANITIZE_ADDRESS__
/// The most that one allocation may take while a bound lives.
std::atomic<size_t> largestBlock = std::numeric_limits<size_t>::max();

/// What the program's blocks hold now, and the most they have held since the last bound began. The sanitizers keep
/// freed blocks aside and their own shadow of every page, so that what the process holds says little of the program.
/// Signed, since a block made before the hooks were in place is still taken off when it is freed.
std::atomic<std::intmax_t> heldBytes = 0;
std::atomic<std::intmax_t> mostHeldBytes = 0;
std::intmax_t heldAtBound = 0;

/// Runs inside the allocator, before the block is used: it may neither allocate nor throw.
void OnMalloc(const volatile void* /*block*/, size_t size) {
  const auto grown = static_cast<std::intmax_t>(size);
  const std::intmax_t held = heldBytes.fetch_add(grown, std::memory_order_relaxed) + grown;
  std::intmax_t most = mostHeldBytes.load(std::memory_order_relaxed);
  while (held > most && !mostHeldBytes.compare_exchange_weak(most, held, std::memory_order_relaxed)) {
  }
  if (size <= largestBlock.load(std::memory_order_relaxed)) return;
  char line[96] = "an allocation of ";
  const size_t start = std::string_view(line).size();
  char* end = std::to_chars(line + start, line + sizeof line, size).ptr;
  const std::string_view rest = " bytes goes beyond the memory that the test allows\n";
  end = std::copy(rest.begin(), rest.end(), end);
  (void)!write(STDERR_FILENO, line, static_cast<size_t>(end - line));
  std::_Exit(EXIT_FAILURE);
}

void OnFree(const volatile void* block) {
  if (block == nullptr) return;
  heldBytes.fetch_sub(static_cast<std::intmax_t>(__sanitizer_get_allocated_size(block)), std::memory_order_relaxed);
}
#endif

/// Lets the program's address space grow by `most` from here, or by no more than it may already.
void BoundAddressSpace([[maybe_unused]] const rlimit& usual, std::uintmax_t most) {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizers reserve their own address space far beyond any bound; a block that a file read whole would take
  // is stopped instead.
  static const bool kHooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  if (kHooked) largestBlock = most;
  heldAtBound = heldBytes.load();
  mostHeldBytes = heldAtBound;
#else
  const rlimit tight{.rlim_cur = std::min<rlim_t>({OwnStatus("VmSize") + most, usual.rlim_cur, usual.rlim_max}),
                     .rlim_max = usual.rlim_max};
  setrlimit(RLIMIT_AS, &tight);
#endif
}

}  // namespace

MemoryBound::MemoryBound(std::uintmax_t most) {
  // Starts the peak of what it holds again from what it holds now.
  std::ofstream("/proc/self/clear_refs") << "5";
  getrlimit(RLIMIT_AS, &usual_);
  BoundAddressSpace(usual_, most);
  startHeld_ = OwnStatus("VmRSS");
}

MemoryBound::~MemoryBound() {
#ifdef __SANITIZE_ADDRESS__
  largestBlock = std::numeric_limits<size_t>::max();
#else
  setrlimit(RLIMIT_AS, &usual_);
#endif
}

std::uintmax_t MemoryBound::PeakGrowth() const {
#ifdef __SANITIZE_ADDRESS__
  const std::intmax_t growth = mostHeldBytes.load() - heldAtBound;
  return growth > 0 ? static_cast<std::uintmax_t>(growth) : 0;
#else
  const std::uintmax_t peak = OwnStatus("VmHWM");
  return peak > startHeld_ ? peak - startHeld_ : 0;
#endif
}

}  // namespace Testing
