#include "engine/base/Settings.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/device/Storage.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

/// The number as an int, if it is a whole one within the range.
template <class Integer>
std::optional<int> WholeNumber(Integer number) {
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

std::optional<int> WholeNumber(double number) {
  // Both ends are exact in a double, and the upper one is beyond the range.
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kBeyond = -kLowest;
  if (!(number >= kLowest && number < kBeyond) || std::trunc(number) != number) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<float> Fraction(double number) {
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) return {};
  return static_cast<float>(number);
}

std::optional<Settings::Value> ReadValue(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_unsigned()) return WholeNumber(value.get<std::uint64_t>());
  if (value.is_number_integer()) return WholeNumber(value.get<std::int64_t>());
  if (value.is_number_float()) return Fraction(value.get<double>());
  return {};  // true, false, null, a list or an object
}

std::string ToText(const Json& file) { return file.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace

Settings::Settings(Storage& storage) : storage_(storage) {
  if (!storage_.Exists(kFileName)) return;
  const auto text = storage_.Read(kFileName);
  if (text && Load(*text)) return;
  Log::Warning("{} is damaged and is set aside", kFileName);
  values_.clear();
  unread_.clear();
  storage_.SetAside(kFileName);
}

bool Settings::Load(std::string_view text) {
  const Json file = Json::parse(text, nullptr, false);
  if (!file.is_object()) return false;
  for (const auto& [key, value] : file.items()) {
    if (std::optional<Value> read = ReadValue(value)) {
      values_[key] = std::move(*read);
    } else {
      // The value is not logged: it may be the key to an account.
      Log::Warning("{}: the value of \"{}\" is not one that the game reads, and is left as it is", kFileName, key);
      unread_[key] = ToText(value);
    }
  }
  return true;
}

void Settings::Save() {
  auto file = Json::object();
  for (const auto& [key, text] : unread_) file[key] = Json::parse(text);
  for (const auto& entry : values_) std::visit([&](const auto& value) { file[entry.first] = value; }, entry.second);
  storage_.Write(kFileName, ToText(file) + '\n');
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  if (const float* number = std::get_if<float>(&found->second)) return WholeNumber(double{*number}).value_or(fallback);
  return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const float* number = std::get_if<float>(&found->second)) return *number;
  if (const int* number = std::get_if<int>(&found->second)) return static_cast<float>(*number);
  return fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  const std::string* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text != nullptr ? *text : std::string(fallback);
}

void Settings::Set(std::string_view key, Value value) {
  // JSON cannot hold such a number.
  if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number)) return;
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  if (const auto unread = unread_.find(key); unread != unread_.end()) unread_.erase(unread);
  values_[std::string(key)] = std::move(value);
  Save();
}

void Settings::Delete(std::string_view key) {
  const bool erased = values_.erase(std::string(key)) + unread_.erase(std::string(key)) > 0;
  if (erased) Save();
}

void Settings::DeleteAllBut(const std::function<bool(std::string_view key)>& keep) {
  const auto drop = [&](const auto& entry) { return !keep(entry.first); };
  std::erase_if(values_, drop);
  std::erase_if(unread_, drop);
  Save();
}

}  // namespace Engine
