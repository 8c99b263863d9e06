#pragma once

#include <filesystem>

#include <sys/resource.h>

namespace Testing {

/// Keeps the calling thread from writing below a folder until it is destroyed. Root ignores permission bits, so it gets
/// a read-only mount of its own, in a mount namespace of that thread; others lose the folder's write permission. Files
/// opened before go on as they were. Throws when neither can be had.
class ReadOnlyFolder {
 public:
  /// False for root in a container that may not mount, or in a chroot.
  static bool IsPossible();

  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

/// Makes the disk look full to this process while it lives: no file of it grows past `bytes`.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit usual_{};
};

}  // namespace Testing
