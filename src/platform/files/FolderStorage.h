#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Storage.h"
#include "platform/files/Files.h"

namespace Platform {

/// The player's data folder on disk. It is locked while this object lives, because two copies of the game would
/// overwrite each other's files.
class FolderStorage : public Engine::Storage {
 public:
  /// The copies beside one file, set aside or kept, are bounded in number and in bytes, so that a file read in part at
  /// every start, or damaged again and again, cannot fill the disk. A copy larger than any save counts as the largest:
  /// it can only have been moved there, which costs no room.
  static constexpr int kMostCopies = 8;
  static constexpr std::uintmax_t kMostCopyBytes = 4 * kLargestFile;

  /// Makes the folder, for its owner alone, if need be. Throws when it cannot be written or is in use.
  explicit FolderStorage(std::filesystem::path folder);
  /// Flushes what is still waiting for the disk.
  ~FolderStorage() override;
  FolderStorage(const FolderStorage&) = delete;
  FolderStorage& operator=(const FolderStorage&) = delete;

  /// "five-banners" in the desktop's folder for user data. Throws when the environment names none.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return folder_; }

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view bytes) override;
  bool Flush() override;
  void Remove(std::string_view name) override;
  bool Rename(std::string_view from, std::string_view to) override;
  void SetAside(std::string_view name) override;
  bool KeepCopy(std::string_view name) override;

  /// How often this folder has waited for the disk, for a look at what saving costs.
  int DiskFlushes() const { return diskFlushes_; }

 private:
  /// Empty for a name that is not that of a file directly in the folder.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;
  /// One of the copies beside a file: "NAME.damaged" is the first, "NAME.damaged-2" the second, and so on.
  struct Copy {
    int number = 1;
    std::string name;
    std::uintmax_t size = 0;
  };
  /// The copies beside the file of that plain name, the oldest first, within the first `kMostCopies` names.
  std::vector<Copy> CopiesOf(std::string_view name) const;
  /// The copy that holds these bytes already, if one does; it is put on the disk first, should it not be yet.
  std::optional<std::string> CopyHolding(const std::vector<Copy>& copies, std::string_view bytes) const;
  /// Where a new copy goes: after the others while they leave room for the largest save, else in place of the newest,
  /// so that the oldest, which held the most, stay. Empty when even that leaves no room.
  std::optional<std::string> PlaceForCopy(std::string_view name, const std::vector<Copy>& copies) const;
  /// Logs that the bound leaves no room for a copy of the file.
  void LogCopiesFull(std::string_view name) const;
  /// Logs a failure to save, and reports the first of a run of them. False after a failure.
  bool Note(std::string_view what, const std::error_code& error);

  std::filesystem::path folder_;
  Descriptor lock_;
  bool failing_ = false;                       ///< whether the last write or flush failed
  bool copiesFull_ = false;                    ///< whether a copy was refused for the bound in this run
  std::set<std::filesystem::path> unflushed_;  ///< written while flushes were deferred
  int diskFlushes_ = 0;
};

}  // namespace Platform
