// Feeds the settings reader any bytes as settings.json, has it write the file again, and checks what it promises the
// player: it neither throws nor reads past its input; whatever it drops or mends, the file as it came is kept beside;
// a file that is a JSON object keeps every member that it holds, written back equal; so does that object written as
// editors and cut writes leave it (a comma after the last member, comments, a list around it, an end cut off), for
// every member whose text is whole; and what it writes, it reads again whole and writes the same.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/device/Storage.h"

namespace {

using Engine::Settings;
using Json = nlohmann::json;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// A data folder in memory, which sets files aside under the names that the game's own gives them.
class MemoryStorage : public Engine::Storage {
 public:
  std::map<std::string, std::string, std::less<>> files;

  bool Exists(std::string_view name) const override { return files.contains(name); }
  std::optional<std::string> Read(std::string_view name) override {
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    if (file->second.size() > kLargestFile) {
      SetAside(name);
      return std::nullopt;
    }
    return file->second;
  }
  bool Write(std::string_view name, std::string_view bytes) override {
    files[std::string(name)] = std::string(bytes);
    return true;
  }
  bool Flush() override { return true; }
  void Remove(std::string_view name) override { files.erase(std::string(name)); }
  bool Rename(std::string_view from, std::string_view to) override {
    const auto file = files.find(from);
    if (file == files.end() || files.contains(to)) return false;
    files[std::string(to)] = std::move(file->second);
    files.erase(file);
    return true;
  }
  void SetAside(std::string_view name) override {
    const auto file = files.find(name);
    if (file == files.end()) return;
    files[AsideName(name)] = std::move(file->second);
    files.erase(std::string(name));
    Report(Trouble::Damaged);
  }
  bool KeepCopy(std::string_view name) override {
    const auto file = files.find(name);
    if (file == files.end()) return true;
    files[AsideName(name)] = file->second;
    Report(Trouble::ReadInPart);
    return true;
  }

  /// Whether a file set or kept aside holds these bytes.
  bool Keeps(std::string_view bytes) const {
    return std::ranges::any_of(files, [&](const auto& file) { return file.first != Settings::kFileName && file.second == bytes; });
  }
  bool KeepsNothing() const { return files.size() <= 1; }

 private:
  std::string AsideName(std::string_view name) const {
    std::string aside = fmt::format("{}.damaged", name);
    for (int count = 2; Exists(aside); ++count) aside = fmt::format("{}.damaged-{}", name, count);
    return aside;
  }
};

/// How deep a value nests: none for a number, a text, true, false or null.
size_t Depth(const Json& value) {
  size_t deepest = 0;
  if (value.is_structured()) {
    for (const Json& part : value) deepest = std::max(deepest, Depth(part) + 1);
    if (value.empty()) deepest = 1;
  }
  return deepest;
}

/// Reads the file and writes it again unchanged. Answers what it wrote.
std::string ReadAndWrite(MemoryStorage& storage) {
  Settings settings(storage);
  settings.DeleteAllBut([](std::string_view) { return true; });
  return storage.files.at(std::string(Settings::kFileName));
}

/// The members of an object as text, and where in the variant each one ends.
struct Variant {
  std::string text;
  std::vector<std::pair<std::string, size_t>> ends;  // key, the offset just past its member
};

/// The object's members, each after `before` and apart by commas, inside `open` and `close`.
Variant Written(const Json& object, std::string_view open, std::string_view before, std::string_view close) {
  Variant variant{std::string(open), {}};
  for (const auto& [key, value] : object.items()) {
    if (!variant.ends.empty()) variant.text += ',';
    variant.text += before;
    variant.text += Json(key).dump() + ":" + value.dump();
    variant.ends.emplace_back(key, variant.text.size());
  }
  variant.text += close;
  return variant;
}

/// Reads the variant cut to `cut` bytes, and checks that each member that ends before the cut (and is not followed at
/// once by it, which could have shortened a number) is kept, and the variant kept beside unless it is whole JSON.
void RequireWholeMembersKept(const Json& object, Variant variant, size_t cut) {
  variant.text.resize(std::min(cut, variant.text.size()));
  MemoryStorage storage;
  storage.files[std::string(Settings::kFileName)] = variant.text;
  const Json after = Json::parse(ReadAndWrite(storage), nullptr, false);
  Require(after.is_object());
  for (const auto& [key, end] : variant.ends) {
    const Json& value = object.at(key);
    if (end >= variant.text.size() || Depth(value) > Settings::kDeepestValue) continue;
    Require(after.contains(key) && after.at(key) == value);
  }
  Require(Json::accept(variant.text) || storage.Keeps(variant.text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryStorage storage;
  storage.files[std::string(Settings::kFileName)] = bytes;
  const std::string written = ReadAndWrite(storage);
  const bool kept = storage.Keeps(bytes);
  Require(kept || storage.KeepsNothing());

  // nlohmann takes a null byte for the end of its input, where JSON holds none.
  const Json before = bytes.find('\0') == std::string::npos ? Json::parse(bytes, nullptr, false) : Json(Json::value_t::discarded);
  const Json after = Json::parse(written, nullptr, false);
  Require(after.is_object());
  // Nothing is lost without a copy.
  if (!kept) Require(before == after);
  if (before.is_object()) {
    // As nlohmann reads it, a later member replaces an earlier one of the same key.
    for (const auto& [key, value] : before.items()) {
      if (Depth(value) <= Settings::kDeepestValue) {
        Require(after.contains(key) && after.at(key) == value);
      } else {
        Require(kept && !after.contains(key));
      }
    }
    constexpr size_t kWhole = std::string::npos;
    RequireWholeMembersKept(before, Written(before, "{", "", ",}"), kWhole);
    RequireWholeMembersKept(before, Written(before, "{", "\n// a note, \"}\n /* and { */ ", "\n}"), kWhole);
    RequireWholeMembersKept(before, Written(before, "[ {", "", "} ]"), kWhole);
    // Cut where the bytes themselves say, so that each input has its own.
    const Variant compact = Written(before, "{", "", "}");
    RequireWholeMembersKept(before, compact, std::hash<std::string>{}(bytes) % (compact.text.size() + 1));
  }

  MemoryStorage again;
  again.files[std::string(Settings::kFileName)] = written;
  Require(ReadAndWrite(again) == written);
  Require(again.KeepsNothing());
  return 0;
}
