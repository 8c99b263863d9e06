#include "platform/files/FolderStorage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Platform {
namespace fs = std::filesystem;
namespace Log = Engine::Log;
namespace {

[[noreturn]] void Refuse(const fs::path& folder, std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

int OpenFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) Refuse(folder, error.message());
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Engine::Storage::Trouble TroubleOf(const std::error_code& error) {
  const int number = error.value();
  const bool full = number == ENOSPC || number == EDQUOT || number == EFBIG;
  return full ? Engine::Storage::Trouble::Full : Engine::Storage::Trouble::CannotWrite;
}

/// The name of the copy beside a file that comes `number`th, counted from 1.
std::string CopyName(std::string_view name, int number) {
  return number == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged-{}", name, number);
}

/// What a copy counts for in the bound. No copy is written larger than the largest save: a larger one was moved there.
std::uintmax_t CountedSize(std::uintmax_t size) { return std::min(size, Engine::Storage::kLargestFile); }

fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

}  // namespace

FolderStorage::FolderStorage(fs::path folder) : folder_(std::move(folder)), lock_(OpenFolder(folder_)) {
  if (!lock_ || access(folder_.c_str(), W_OK | X_OK) != 0) Refuse(folder_, LastError().message());
  // A file system without locks is no reason not to play.
  if (flock(lock_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Refuse(folder_, "another copy of the game is using it (give this one its own with --data-dir)");
  }
}

fs::path FolderStorage::DefaultFolder() {
  constexpr std::string_view kName = "five-banners";
  if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kName;
  if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share" / kName;
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

std::optional<fs::path> FolderStorage::PathOf(std::string_view name) const {
  if (name.starts_with('/')) name.remove_prefix(1);
  const bool plain = name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
  if (!plain || name.empty() || name == "." || name == "..") return std::nullopt;
  return folder_ / name;
}

bool FolderStorage::Exists(std::string_view name) const {
  const auto file = PathOf(name);
  std::error_code error;
  return file && fs::exists(*file, error);
}

std::optional<std::string> FolderStorage::Read(std::string_view name) {
  const auto file = PathOf(name);
  if (!file) return std::nullopt;
  // Measured before it is read: it would take as much memory as it is large.
  std::error_code error;
  if (const std::uintmax_t size = fs::file_size(*file, error); !error && size > kLargestFile) {
    Log::Warning("{} holds {} bytes, more than any save of the game", name, size);
    SetAside(name);
    return std::nullopt;
  }
  return ReadWholeFile(*file, kLargestFile);
}

FolderStorage::~FolderStorage() { Flush(); }

bool FolderStorage::Write(std::string_view name, std::string_view bytes) {
  const auto file = PathOf(name);
  if (!file) {
    Log::Error("cannot save {} in {}: it is not a plain file name", name, folder_.string());
    return false;
  }
  const bool later = FlushesDeferred();
  const std::error_code error = ReplaceFile(*file, bytes, later ? Flushing::Later : Flushing::Now);
  if (!error && later) {
    unflushed_.insert(*file);
  } else if (!error) {
    unflushed_.erase(*file);
    ++diskFlushes_;
  }
  return Note(name, error);
}

bool FolderStorage::Flush() {
  if (unflushed_.empty()) return true;
  std::error_code error;
  std::vector<std::string> names;
  for (const fs::path& file : unflushed_) {
    names.push_back(file.filename().string());
    if (!error) error = FlushFile(file);
  }
  if (!error) error = FlushFolder(folder_);
  // A failed flush is not tried again: the kernel has dropped what it could not write, and a second try would pass.
  unflushed_.clear();
  ++diskFlushes_;
  // Flushing what was saved before is no save that succeeds: after a failed one the next may fail the same way.
  if (!error) return true;
  return Note(fmt::format("{}", fmt::join(names, ", ")), error);
}

bool FolderStorage::Note(std::string_view what, const std::error_code& error) {
  if (error) {
    Log::Error("cannot save {} in {}: {}", what, folder_.string(), error.message());
    // Once is enough: the game saves after every change, and the next one would fail the same way.
    if (!failing_) Report(TroubleOf(error));
  }
  failing_ = static_cast<bool>(error);
  return !error;
}

void FolderStorage::Remove(std::string_view name) {
  std::error_code error;
  if (const auto file = PathOf(name); file && fs::remove(*file, error)) error = FlushFolder(folder_);
  if (error) Log::Error("cannot remove {} from {}: {}", name, folder_.string(), error.message());
}

bool FolderStorage::Rename(std::string_view from, std::string_view to) {
  const auto source = PathOf(from);
  const auto target = PathOf(to);
  std::error_code error = std::make_error_code(std::errc::invalid_argument);
  // Never over a file that is there: that one may be another's.
  if (source && target && renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0) {
    error = FlushFolder(folder_);
    if (!error) return true;
  } else if (source && target) {
    error = LastError();
  }
  Log::Error("cannot rename {} to {} in {}: {}", from, to, folder_.string(), error.message());
  return false;
}

std::vector<FolderStorage::Copy> FolderStorage::CopiesOf(std::string_view name) const {
  std::vector<Copy> copies;
  for (int number = 1; number <= kMostCopies; ++number) {
    std::string copy = CopyName(name, number);
    if (!Exists(copy)) continue;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(folder_ / copy, error);
    copies.push_back({number, std::move(copy), error ? 0 : size});
  }
  return copies;
}

std::optional<std::string> FolderStorage::CopyHolding(const std::vector<Copy>& copies, std::string_view bytes) const {
  for (const Copy& copy : copies) {
    const fs::path file = folder_ / copy.name;
    if (copy.size == bytes.size() && FileHolds(file, bytes) && !FlushFile(file)) return copy.name;
  }
  return std::nullopt;
}

std::optional<std::string> FolderStorage::PlaceForCopy(std::string_view name, const std::vector<Copy>& copies) const {
  // What the copies before the newest may hold: whatever comes next then fits in the newest's place.
  constexpr std::uintmax_t kOlderBytes = kMostCopyBytes - kLargestFile;
  std::uintmax_t bytes = 0;
  for (const Copy& copy : copies) bytes += CountedSize(copy.size);
  if (copies.empty()) return CopyName(name, 1);
  const Copy& newest = copies.back();
  if (newest.number < kMostCopies && bytes <= kOlderBytes) return CopyName(name, newest.number + 1);
  if (bytes - CountedSize(newest.size) <= kOlderBytes) return newest.name;
  return std::nullopt;  // only copies that the game did not make can hold so much
}

void FolderStorage::LogCopiesFull(std::string_view name) const {
  Log::Error("no copy of {} is kept: its copies beside reach the bound of {} files or {} bytes; remove some from {}",
             name, kMostCopies, kMostCopyBytes, folder_.string());
}

void FolderStorage::SetAside(std::string_view name) {
  if (!Exists(name)) return;
  const fs::path file = *PathOf(name);
  const std::string plain = file.filename().string();
  const std::vector<Copy> copies = CopiesOf(plain);
  // One larger than any save is not read to be compared: moving it takes no room.
  const std::optional<std::string> bytes = ReadWholeFile(file, kLargestFile);
  const std::optional<std::string> kept = bytes ? CopyHolding(copies, *bytes) : std::nullopt;
  const std::optional<std::string> aside = kept ? kept : PlaceForCopy(plain, copies);
  std::error_code error;
  if (!aside) {
    LogCopiesFull(name);  // it stays where it is, as when it cannot be moved
  } else if (kept) {
    if (fs::remove(file, error)) error = FlushFolder(folder_);  // its bytes are beside already
  } else {
    fs::rename(file, folder_ / *aside, error);
    if (!error) error = FlushFolder(folder_);
  }
  if (error) {
    Log::Error("cannot set the damaged file {} aside: {}", name, error.message());
  } else if (aside) {
    Log::Warning("the damaged file {} is kept as {}", name, (folder_ / *aside).string());
  }
  Report(Trouble::Damaged);
}

bool FolderStorage::KeepCopy(std::string_view name) {
  if (!Exists(name)) return true;  // nothing is left to lose
  const fs::path file = *PathOf(name);
  const std::optional<std::string> bytes = ReadWholeFile(file, kLargestFile);
  if (!bytes) {
    Log::Error("cannot keep a copy of {}: it cannot be read", name);
    return false;
  }
  const std::string plain = file.filename().string();
  const std::vector<Copy> copies = CopiesOf(plain);
  std::optional<std::string> aside = CopyHolding(copies, *bytes);
  if (aside) {
    Log::Warning("{} as it was is kept as {} already", name, (folder_ / *aside).string());
  } else if ((aside = PlaceForCopy(plain, copies))) {
    if (!Note(*aside, ReplaceFile(folder_ / *aside, *bytes))) return false;
    Log::Warning("{} is kept as it was as {}", name, (folder_ / *aside).string());
  } else {
    LogCopiesFull(name);
    // Once in a run: every change of a setting tries again.
    if (!copiesFull_) Report(Trouble::Full);
    copiesFull_ = true;
    return false;
  }
  Report(Trouble::ReadInPart);
  return true;
}

}  // namespace Platform
