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

/// Whether the file holds exactly these bytes. It is measured first, and read a piece at a time only when the sizes
/// agree, so a differing file costs no more memory than a piece.
bool FileHolds(const std::filesystem::path& file, std::string_view bytes);

/// Whether a write waits for the disk, or leaves that to `FlushFile` and `FlushFolder`.
enum class Flushing { Now, Later };

/// Writes a file that only its owner can read, by rename: after a failure or a killed process the old content stays or
/// the new one is whole. With `Flushing::Now` it returns once the new content is on the disk, so that a power cut keeps
/// one or the other too; with `Flushing::Later` a power cut before the flushes may lose both.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Flushing flush = Flushing::Now);

/// Puts a file's content on the disk. A file that is gone needs nothing.
std::error_code FlushFile(const std::filesystem::path& file);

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
