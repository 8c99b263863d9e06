#pragma once

#include <string_view>

namespace Vask {

/// The version of this build, such as "1.0.0".
std::string_view AppVersion();

}  // namespace Vask
