#include "support/QuietCrowd.h"

#include <cstdint>
#include <string>

namespace Testing {
namespace {

/// Twelve digits, as a user id has.
constexpr int64_t kFirstUser = 300000000000;

}  // namespace

void QuietCrowd::Join(int count, const char* from) {
  for (int i = 0; i < count; ++i) {
    Wire& link = links_.emplace_back(port_, from);
    link.Write(std::to_string(kFirstUser + static_cast<int64_t>(links_.size())));
    // Before the next comes, so that each has logged in by then, or been turned away.
    welcomed_.push_back(!link.ReadMessage().empty());
  }
}

size_t QuietCrowd::Answered() {
  size_t answered = 0;
  auto welcomed = welcomed_.rbegin();
  for (auto link = links_.rbegin(); link != links_.rend(); ++link, ++welcomed) {
    if (!*welcomed) continue;
    link->Write(std::to_string(kFirstUser));
    answered += link->ReadMessage().empty() ? 0 : 1;
  }
  return answered;
}

}  // namespace Testing
