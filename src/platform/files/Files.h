#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

/// Empty unless it is a regular file that can be read and holds at most `largest` bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// Writes a file that only its owner can read, by rename: after a failure, a killed process or a power cut the old
/// content stays or the new one is whole. It returns once the new content is on the disk.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Puts the folder's last renames and removals on the disk.
std::error_code FlushFolder(const std::filesystem::path& folder);

/// An open file descriptor, closed with this object. False when the call that opened it failed.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

/// Why the last system call failed.
std::error_code LastError();

}  // namespace Platform
