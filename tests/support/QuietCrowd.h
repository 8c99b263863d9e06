#pragma once

#include <cstddef>
#include <deque>

#include "support/Wire.h"

namespace Testing {

/// Links to a battle server that log in and then say nothing, as a cheap attack would open them.
class QuietCrowd {
 public:
  explicit QuietCrowd(int port) : port_(port) {}

  /// So many more, from that address of the loopback network.
  void Join(int count, const char* from);
  /// How many of them the server still answers. It asks the newest first, whose welcome means that the server has
  /// taken them all in, or made room for them, by then.
  size_t Answered();

 private:
  int port_;
  std::deque<Wire> links_;
};

}  // namespace Testing
