#pragma once

#include <cstdint>
#include <string>

namespace Vask {

/// A notice's body, with a line break for each "[[]]".
std::string FormatNoticeBody(std::string content);

/// "2027.1.4", by UTC. Empty for a time outside the years 1 to 9999.
std::string FormatNoticeDate(std::int64_t unixSeconds);

}  // namespace Vask
