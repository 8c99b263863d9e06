#pragma once

#include <cstdint>

#include <sys/resource.h>

namespace Testing {

/// Bounds the memory that the test program takes while it lives, for a case that a fault would have read a huge file
/// whole: the address space may grow by `most` at most, so that such a fault fails at once rather than fill the
/// machine, and the peak of what the program holds is measured from here on. Under the sanitizers, whose address
/// space is their own, a single allocation larger than `most` ends the program instead, and the peak is that of the
/// program's own blocks.
class MemoryBound {
 public:
  explicit MemoryBound(std::uintmax_t most);
  ~MemoryBound();
  MemoryBound(const MemoryBound&) = delete;
  MemoryBound& operator=(const MemoryBound&) = delete;

  /// How much more the program has held at once since the bound began, at the most.
  std::uintmax_t PeakGrowth() const;

 private:
  rlimit usual_{};
  std::uintmax_t startHeld_;
};

}  // namespace Testing
