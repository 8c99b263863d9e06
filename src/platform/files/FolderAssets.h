#pragma once

#include <map>

#include "engine/device/Assets.h"

namespace Platform {

/// The assets as files below one folder.
class FolderAssets : public Engine::Assets {
 public:
  /// Throws when there is no such folder.
  explicit FolderAssets(std::filesystem::path root);

  /// Where the build puts the assets: beside the folder of the running program.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const override { return root_; }
  std::optional<std::string> Read(std::string_view file) const override;
  std::vector<std::string> List(std::string_view folder) const override;

  /// From now on the file reads as these bytes, whatever the folder holds.
  void Override(std::string file, std::string bytes) { overrides_[std::move(file)] = std::move(bytes); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace Platform
