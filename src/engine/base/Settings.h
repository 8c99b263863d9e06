#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Service.h"
#include "engine/device/Storage.h"

namespace Engine {

/// The player's choices and flags by key. Every change is written at once. A key that is absent, or holds another
/// type, reads as the fallback; a whole number and a fraction stand in for each other where the value fits.
///
/// Nothing that the file held is lost without a copy of it: when reading it drops or mends anything, or a write would
/// leave out a value to stay within the largest file, the file as it was is kept beside before it is written again.
/// The keys that the game names vital are never left out.
class Settings : public Service<Settings> {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  /// Deeper than any value that the game writes, which nests a few levels at most. Printing or even holding a value
  /// costs more the deeper it nests, and a value tens of thousands deep would cost gigabytes.
  static constexpr size_t kDeepestValue = 64;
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
  /// Names the keys that a write must never leave out, such as those of the player's account: when the file would be
  /// larger than any save, the others may go. Until it is called, every value held is vital.
  void SetVital(std::function<bool(std::string_view key)> vital) { vital_ = std::move(vital); }

 private:
  enum class Reading { Whole, InPart, Refused };
  enum class Layout { Indented, Compact };

  Reading Load(std::string_view file);
  /// Holds one member that was read, as a value the game reads, as text it does not, or not at all. A key that comes
  /// after every key before it goes at the end of the maps.
  void Hold(const std::string& name, std::string_view valueText, bool inOrder);
  void Set(std::string_view key, Value value);
  void Save();
  std::string Render(Layout layout) const;
  /// Drops the longest of the values that the game does not read until the file is at least `excess` bytes shorter.
  /// Answers whether any went.
  bool DropUnread(size_t excess);
  /// The same with the values that it holds and are not vital.
  bool DropHeld(size_t excess);
  bool IsVital(std::string_view key) const { return !vital_ || vital_(key); }
  /// Tells the player that the file is not written, at the first of a run of saves that are not.
  void Fail(Storage::Trouble trouble);
  /// Whether the copy of the file that a write must not overwrite, if one is owed, is on the disk.
  bool KeepOwedCopy();

  Storage& storage_;
  std::map<std::string, Value, std::less<>> values_;
  /// The values that this game cannot hold, as the bytes of JSON text they came in, such as a later version's or one
  /// spoilt by an edit. They read as absent and are written back as they came, until their key is set or deleted.
  std::map<std::string, std::string, std::less<>> unread_;
  /// The text that a held value came in where the game would write it otherwise, as `0.30` or `1e5` for a float: it is
  /// written back as it came until its key is set or deleted, so that reading the file changes none of it.
  std::map<std::string, std::string, std::less<>> spellings_;
  /// Whether the file on the disk holds what this object does not, and must be kept beside before it is replaced.
  bool copyOwed_ = false;
  std::function<bool(std::string_view key)> vital_;
  /// Whether the latest save did not reach the disk, which the player has been told.
  bool failing_ = false;
};

}  // namespace Engine
