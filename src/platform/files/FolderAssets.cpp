/*
 * Serves assets by their path below a root folder, with overrides in memory that take precedence
 * over the disk. Reading asks the overrides first, and listing merges both sources into one sorted
 * list. Names that could lead out of the root are not looked up on the disk.
 */
#include "platform/files/FolderAssets.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/files/Files.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

// An absolute name would replace the root when joined to it, and a NUL would cut the name short in
// the system call. Only a whole ".." component is refused: "a..b" passes, "a/../b" does not.
bool StaysInside(std::string_view name) {
  const fs::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

FolderAssets::FolderAssets(fs::path root) : root_(std::move(root)) {
  std::error_code error;
  if (!fs::is_directory(root_, error)) throw std::runtime_error("there is no assets folder at " + root_.string());
}

fs::path FolderAssets::DefaultRoot() {
  // A program at /opt/game/bin/run finds its assets in /opt/game/assets.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::optional<std::string> FolderAssets::Read(std::string_view file) const {
  if (const auto found = overrides_.find(file); found != overrides_.end()) return found->second;
  return StaysInside(file) ? ReadWholeFile(root_ / file) : std::nullopt;
}

std::vector<std::string> FolderAssets::List(std::string_view folder) const {
  if (!StaysInside(folder)) return {};
  // The set sorts the names and keeps one of a file that is both on the disk and overridden.
  std::set<std::string> files;
  std::error_code error;
  // A folder that is missing on the disk yields no entries, and its overrides are still listed.
  for (const auto& entry : fs::recursive_directory_iterator(root_ / folder, error)) {
    if (entry.is_regular_file(error)) files.insert(entry.path().lexically_relative(root_).generic_string());
  }
  // The closing slash makes "ui" match "ui/a.png" but not "ui2/a.png". An empty folder gives an
  // empty prefix, which matches every override.
  const std::string prefix = (fs::path(folder) / "").generic_string();
  for (const auto& [file, bytes] : overrides_) {
    if (file.starts_with(prefix)) files.insert(file);
  }
  return {files.begin(), files.end()};
}

}  // namespace Platform
