/*
 * Finds the test folders from the running program's own path, so the working directory does not
 * matter, and offers whole-file reading and writing and throwaway folders.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Testing {
namespace fs = std::filesystem;

fs::path ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }
// A program at /b/bin/tests gives /b/assets.
fs::path AssetDir() { return ProgramDir().parent_path() / "assets"; }
fs::path FixtureDir() { return ProgramDir().parent_path() / "fixtures"; }
fs::path DocDir() { return ProgramDir().parent_path() / "docs"; }

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

TempDir::TempDir() {
  std::string name = fs::temp_directory_path() / "five-banners-XXXXXX";
  // mkdtemp replaces the X's within `name` itself, which afterwards holds the real path.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempDir::~TempDir() {
  // Taking an error code keeps remove_all from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Testing
