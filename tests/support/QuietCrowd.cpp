#include "support/QuietCrowd.h"

#include <cstdint>
#include <string>

#include <sys/socket.h>

namespace Testing {
namespace {

/// Twelve digits, as a user id has.
constexpr int64_t kFirstUser = 300000000000;

}  // namespace

void QuietCrowd::Join(int count, const char* from) {
  // Each is reset at its end: a close from this side would hold its local port for a minute, and the crowds of a
  // whole run of the tests are enough to use up the ports that the system hands out.
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  for (int i = 0; i < count; ++i) {
    Wire& link = links_.emplace_back(port_, from);
    setsockopt(link.Number(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    link.Write(std::to_string(kFirstUser + static_cast<int64_t>(links_.size())));
  }
}

size_t QuietCrowd::Answered() {
  size_t answered = 0;
  for (auto link = links_.rbegin(); link != links_.rend(); ++link) {
    if (link->ReadMessage().empty()) continue;
    link->Write(std::to_string(kFirstUser));
    answered += link->ReadMessage().empty() ? 0 : 1;
  }
  return answered;
}

}  // namespace Testing
