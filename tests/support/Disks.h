#pragma once

#include <filesystem>
#include <optional>

#include <sys/resource.h>

#include "platform/files/Files.h"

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

/// Why a test that needs a mount of its own is skipped.
inline constexpr const char* kCannotMount = "root ignores permissions, and here it may not mount a folder of its own";

/// Why a test that fills a small file system of its own is skipped.
inline constexpr const char* kCannotFill =
    "filling a file system of its own needs root and leave to mount, and here it lacks one";

/// Puts a small file system of its own on a folder, for the calling thread and the programs it starts, with copies of
/// the folder's files, and fills it to the last byte. Files opened before go on as they were; once it is destroyed the
/// folder is as it was, and nothing written meanwhile is kept. Throws when it cannot be mounted or filled, and then
/// leaves no mount behind.
class FullFileSystem {
 public:
  /// False unless root may mount here.
  static bool IsPossible();

  explicit FullFileSystem(std::filesystem::path folder);
  ~FullFileSystem();
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

 private:
  /// Copies the files back onto the mounted file system and takes up the rest of its room.
  void Fill(const std::filesystem::path& copies);

  std::filesystem::path folder_;
  std::optional<Platform::Descriptor> filler_;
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
