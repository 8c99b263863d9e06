#pragma once

#include <string_view>

#include <fmt/format.h>

/// The log, on standard error.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

/// Takes "debug", "info", "warning", "error" or "off"; false for any other name.
bool SetLevel(std::string_view name);

template <class... Args>
void Debug(fmt::format_string<const Args&...> format, const Args&... args) {
  Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
  Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
  Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args) {
  Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Engine::Log
