#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// The folder of the built programs.
std::filesystem::path ProgramDir();
/// The finished assets, as the game ships them.
std::filesystem::path AssetDir();
/// tests/fixtures/.
std::filesystem::path FixtureDir();
/// docs/.
std::filesystem::path DocDir();

std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders above the file as needed.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A new, empty folder that is removed with all it holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace Testing
