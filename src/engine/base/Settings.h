#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Service.h"

namespace Engine {

class Storage;

/// The player's choices and flags by key. Every change is written at once. A key that is absent, or holds another
/// type, reads as the fallback; a whole number and a fraction stand in for each other where the value fits.
class Settings : public Service<Settings> {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  using Value = std::variant<int, float, std::string>;

  explicit Settings(Storage& storage);

  bool Has(std::string_view key) const { return values_.contains(key); }
  /// The keys of the values that it holds, in order.
  std::vector<std::string> Keys() const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  void Delete(std::string_view key);
  void DeleteAll() {
    DeleteAllBut([](std::string_view) { return false; });
  }
  /// Deletes every key for which `keep` is false.
  void DeleteAllBut(const std::function<bool(std::string_view key)>& keep);

 private:
  bool Load(std::string_view text);
  void Set(std::string_view key, Value value);
  void Save();

  Storage& storage_;
  std::map<std::string, Value, std::less<>> values_;
  /// The values that this game cannot hold, as the bytes of JSON text they came in, such as a later version's or one
  /// spoilt by an edit. They read as absent and are written back as they came, until their key is set or deleted.
  std::map<std::string, std::string, std::less<>> unread_;
};

}  // namespace Engine
