#include "platform/files/Files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace fs = std::filesystem;
namespace {

std::error_code WriteNewFile(const fs::path& file, std::string_view bytes) {
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!out) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};  // not flushed: a battle saves on every kill, and waiting for the disk would stall its frames
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = file.string() + ".new";
  unlink(draft.c_str());  // a crash may have left one
  std::error_code error = WriteNewFile(draft, bytes);
  if (!error) fs::rename(draft, file, error);
  if (error) unlink(draft.c_str());
  return error;
}

Descriptor::~Descriptor() {
  if (*this) close(number_);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace Platform
