/*
 * Raises the process's soft open-file limit and leaves the hard one alone.
 */
#include "server/base/OpenFiles.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <sys/resource.h>

namespace Server {

void AllowOpenFiles(size_t count) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  if (limit.rlim_cur >= count) return;
  const rlim_t before = limit.rlim_cur;
  // With a hard limit of 4096, a count of 5000 becomes 4096, and the warning follows.
  limit.rlim_cur = std::min<rlim_t>(count, limit.rlim_max);
  // On failure the old limit still holds, so the warning must report that.
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) limit.rlim_cur = before;
  if (limit.rlim_cur < count) {
    spdlog::warn(
        "the system lets the server open {} files, fewer than the {} its limits need: a crowd of idle "
        "connections may keep players out until it goes",
        limit.rlim_cur, count);
  }
}

}  // namespace Server
