#pragma once

#include <cstddef>
#include <deque>

#include "support/Wire.h"

namespace Testing {

/// Links to a battle server that log in and then say nothing, as a cheap attack would open them.
class QuietCrowd {
 public:
  explicit QuietCrowd(int port) : port_(port) {}

  /// So many more, from that address of the loopback network, each once the last has been welcomed or turned away.
  void Join(int count, const char* from);
  /// How many of them the server still answers, the newest first.
  size_t Answered();

 private:
  int port_;
  std::deque<Wire> links_;
  /// Of each link, whether it was welcomed.
  std::deque<bool> welcomed_;
};

}  // namespace Testing
