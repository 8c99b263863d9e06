/*
 * Reads, compares and replaces whole files, reporting failures as return values. A replacement is
 * written to a draft beside the target, flushed if asked, renamed over it, and then the folder is
 * flushed; this order is what keeps either the old or the new content whole. Callers that put the
 * flushes off make them later with the file first and its folder after it.
 */
#include "platform/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace fs = std::filesystem;
namespace {

// One write may take only part of the bytes, so the loop goes on with the rest.
std::error_code WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // A signal came before anything was written, which is no failure.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    if (written == 0) return std::make_error_code(std::errc::no_space_on_device);  // or it would never end
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

/// A file system that cannot flush says so, and what it holds is then as safe as it can make it.
bool CannotFlush(int error) { return error == EINVAL || error == ENOTSUP; }

// Reads errno, so it must get the flush's result with no other system call in between.
std::error_code Flushed(int result) { return result == 0 || CannotFlush(errno) ? std::error_code() : LastError(); }

/// Flushed before it is renamed: otherwise a power cut could leave the new name on an empty file.
std::error_code WriteNewFile(const fs::path& file, std::string_view bytes, Flushing flush) {
  // O_EXCL refuses a name that exists, even a link, so the bytes go only into a file made here,
  // with access for its owner alone.
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!out) return LastError();
  if (const std::error_code error = WriteAll(out.Number(), bytes)) return error;
  return flush == Flushing::Now ? Flushed(fdatasync(out.Number())) : std::error_code();
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file, std::uintmax_t largest) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || size > largest) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A file that shrank since it was measured fails here instead of returning padding. An empty
  // file gives an empty string, not nullopt.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool FileHolds(const fs::path& file, std::string_view bytes) {
  constexpr size_t kPiece = 64 << 10;
  std::error_code error;
  if (fs::file_size(file, error) != bytes.size() || error) return false;
  std::ifstream stream(file, std::ios::binary);
  // 150 KiB are compared as 64, 64 and 22. Empty bytes skip the loop, and the equal size has
  // already decided.
  std::string piece(std::min(kPiece, bytes.size()), '\0');
  while (!bytes.empty()) {
    const size_t length = std::min(piece.size(), bytes.size());
    if (!stream.read(piece.data(), static_cast<std::streamsize>(length))) return false;
    if (bytes.substr(0, length) != std::string_view(piece).substr(0, length)) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes, Flushing flush) {
  // In the same folder, hence on the same file system, where a rename replaces the target in one
  // step.
  const fs::path draft = file.string() + ".new";
  unlink(draft.c_str());  // a crash may have left one
  std::error_code error = WriteNewFile(draft, bytes, flush);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  // The new name is an entry of the folder, which flushing the file does not cover. An error from
  // here comes after the new content has taken the old one's place.
  return flush == Flushing::Now ? FlushFolder(file.parent_path()) : std::error_code();
}

std::error_code FlushFile(const fs::path& file) {
  const Descriptor content(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!content) return errno == ENOENT ? std::error_code() : LastError();
  return Flushed(fdatasync(content.Number()));
}

std::error_code FlushFolder(const fs::path& folder) {
  // The parent of a bare file name is an empty path, which means the current folder.
  const Descriptor entries(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!entries) return LastError();
  return Flushed(fsync(entries.Number()));
}

Descriptor::~Descriptor() {
  if (*this) close(number_);
}

// To be called right after the failure, before another call overwrites errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace Platform
