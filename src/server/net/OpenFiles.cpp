/*
 * Reads and raises the soft limit on descriptors through the POSIX resource calls, and counts
 * those in use by listing `/proc/self/fd`, which takes a system with such a proc file system.
 */
#include "server/net/OpenFiles.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>

#include <sys/resource.h>

namespace Server {

void RaiseOpenFiles(size_t count) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= count) return;
  // A process without privileges may raise its soft limit no further than the hard one.
  limit.rlim_cur = std::min<rlim_t>(count, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

size_t OpenFilesAllowed() {
  rlimit limit{};
  // Without a limit, or when it cannot be read, callers still get a finite number to reckon with.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::numeric_limits<int>::max();
  return static_cast<size_t>(limit.rlim_cur);
}

size_t OpenFilesHeld() {
  std::error_code error;
  const auto count = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
  // The listing holds one of its own meanwhile.
  return error ? 0 : static_cast<size_t>(std::max<std::ptrdiff_t>(count - 1, 0));
}

}  // namespace Server
