#include "engine/base/Log.h"

#include <array>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

// Made the default logger before main() runs, because the library's own writes to standard output, where the
// pilot answers.
const bool kInstalled = [] {
  spdlog::set_default_logger(spdlog::stderr_logger_mt("game"));
  spdlog::set_pattern("%T.%e %l: %v");
  return true;
}();

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const auto mapped = kLevels[static_cast<size_t>(level)];
  if (spdlog::should_log(mapped)) spdlog::log(mapped, "{}", fmt::vformat(format, args));
}

bool SetLevel(std::string_view name) {
  const auto level = spdlog::level::from_str(std::string(name));
  if (level == spdlog::level::off && name != "off") return false;
  spdlog::set_level(level);
  return kInstalled;
}

}  // namespace Engine::Log
