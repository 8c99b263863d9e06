#pragma once

#include <filesystem>
#include <set>

#include "engine/device/Storage.h"
#include "platform/files/Files.h"

namespace Platform {

/// The player's data folder on disk. It is locked while this object lives, because two copies of the game would
/// overwrite each other's files.
class FolderStorage : public Engine::Storage {
 public:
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
  /// "NAME.damaged", or "NAME.damaged-2" and so on when that is taken.
  std::string AsideName(std::string_view name) const;
  /// Logs a failure to save, and reports the first of a run of them. False after a failure.
  bool Note(std::string_view what, const std::error_code& error);

  std::filesystem::path folder_;
  Descriptor lock_;
  bool failing_ = false;                       ///< whether the last write or flush failed
  std::set<std::filesystem::path> unflushed_;  ///< written while flushes were deferred
  int diskFlushes_ = 0;
};

}  // namespace Platform
