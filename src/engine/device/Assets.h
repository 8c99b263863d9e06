#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace Engine {

/// The read-only files of the game, by their path below the assets folder. A path that would leave it names nothing.
class Assets : public Service<Assets> {
 public:
  virtual ~Assets() = default;

  virtual const std::filesystem::path& Root() const = 0;
  virtual std::optional<std::string> Read(std::string_view file) const = 0;
  /// The paths of all files below a folder, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace Engine
