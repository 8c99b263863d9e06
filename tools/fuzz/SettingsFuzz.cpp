// Feeds the settings reader any bytes as settings.json, has it write the file again, and checks what it promises the
// player: it neither throws nor reads past its input; whatever it drops or mends, the file as it came is kept beside;
// a file that is a JSON object keeps every member that it holds, written back equal; and what it writes, it reads
// again whole and writes the same.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
        Require(after.contains(key) && after[key] == value);
      } else {
        Require(kept && !after.contains(key));
      }
    }
  }

  MemoryStorage again;
  again.files[std::string(Settings::kFileName)] = written;
  Require(ReadAndWrite(again) == written);
  Require(again.KeepsNothing());
  return 0;
}
