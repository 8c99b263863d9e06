#include "engine/base/Settings.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/device/Storage.h"

namespace Engine {

Settings::Settings(Storage& storage) : storage_(storage) {
  if (!storage_.Exists(kFileName)) return;
  const auto text = storage_.Read(kFileName);
  if (text && Load(*text)) return;
  Log::Warning("{} is damaged and is set aside", kFileName);
  values_.clear();
  storage_.SetAside(kFileName);
}

bool Settings::Load(std::string_view text) {
  const auto file = nlohmann::json::parse(text, nullptr, false);
  if (!file.is_object()) return false;
  for (const auto& [key, value] : file.items()) {
    const double size = value.is_number() ? std::abs(value.get<double>()) : 0;
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value == value.get<int>()) {
      values_[key] = value.get<int>();
    } else if (value.is_number_float() && size <= std::numeric_limits<float>::max()) {
      values_[key] = value.get<float>();
    } else {
      return false;
    }
  }
  return true;
}

void Settings::Save() {
  auto file = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { file[entry.first] = value; }, entry.second);
  storage_.Write(kFileName, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

template <class T>
const T* Settings::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void Settings::Set(std::string_view key, Value value) {
  // JSON cannot hold such a number: the whole file would count as damaged at the next start.
  if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number)) return;
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  Save();
}

void Settings::Delete(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void Settings::DeleteAll() {
  values_.clear();
  Save();
}

}  // namespace Engine
