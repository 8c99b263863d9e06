#include "engine/base/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>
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

constexpr size_t kDeepestValue = Settings::kDeepestValue;

/// The parser takes a null byte for the end of its input, where JSON holds none, even in a text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Whether the parser would read the text of a key or value otherwise than JSON does: it takes a null byte for the
/// end of its input, and skips a byte-order mark in front, which JSON allows only before a whole document.
bool ParserWouldMisread(std::string_view text) {
  return text.find('\0') != std::string_view::npos || text.starts_with(kByteOrderMark);
}

/// Checks that one value is JSON, nested no deeper than `kDeepestValue`, without building it: only a value that is
/// one scalar is kept, as the game may read it. A list or an object is kept by its caller as the text it came in.
class ValueCheck {
 public:
  enum class Outcome { Sound, TooDeep, NoJson };

  static std::pair<Outcome, Json> Of(std::string_view text) {
    if (ParserWouldMisread(text)) return {Outcome::NoJson, nullptr};
    ValueCheck check;
    const bool read = Json::sax_parse(text.begin(), text.end(), &check);
    if (check.tooDeep_) return {Outcome::TooDeep, nullptr};
    return {read ? Outcome::Sound : Outcome::NoJson, std::move(check.scalar_)};
  }

  bool null() { return Scalar(nullptr); }
  bool boolean(bool value) { return Scalar(value); }
  bool number_integer(Json::number_integer_t value) { return Scalar(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Scalar(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Scalar(value); }
  bool string(Json::string_t& value) { return Scalar(std::move(value)); }
  bool binary(Json::binary_t&) { return true; }  // only the binary formats hold one
  bool key(Json::string_t&) { return true; }
  bool start_object(size_t) { return Open(); }
  bool start_array(size_t) { return Open(); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool Scalar(Json value) {
    if (depth_ == 0) scalar_ = std::move(value);
    return true;
  }
  bool Open() {
    tooDeep_ = ++depth_ > kDeepestValue;
    return !tooDeep_;
  }
  bool Close() {
    --depth_;
    return true;
  }

  size_t depth_ = 0;
  bool tooDeep_ = false;
  Json scalar_;
};

/// The file's text, as an editor may have saved it: some put a byte-order mark in front.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

/// On one line. A text that is not UTF-8 can come only from the game, and is mended rather than lost with the file.
std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// Whether a text is written as it is between quotes, as most keys and values are: a shortcut past the general
/// writer, which a file of a million keys would feel.
bool IsPlain(std::string_view text) {
  return std::ranges::all_of(
      text, [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; });
}

/// JSON text that is written as it is.
struct Spelt {
  std::string_view text;
};

void AppendJson(std::string& out, Spelt spelt) { out += spelt.text; }

void AppendJson(std::string& out, std::string_view text) {
  if (IsPlain(text)) {
    out += '"';
    out += text;
    out += '"';
  } else {
    out += JsonText(Json(text));
  }
}

void AppendJson(std::string& out, const Settings::Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    out += fmt::format_int(*number).str();
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    AppendJson(out, std::string_view(*text));
  } else {
    out += JsonText(Json(std::get<float>(value)));
  }
}

std::string JsonText(const Settings::Value& value) {
  std::string text;
  AppendJson(text, value);
  return text;
}

/// The text of a key as written, without its quotes; empty when it is no JSON text.
std::optional<std::string> KeyOf(std::string_view written) {
  if (written.size() >= 2 && written.back() == '"') {
    const std::string_view inside = written.substr(1, written.size() - 2);
    if (IsPlain(inside)) return std::string(inside);
  }
  Json key = ParserWouldMisread(written) ? Json() : Json::parse(written, nullptr, false);
  if (!key.is_string()) return std::nullopt;
  return std::move(key.get_ref<std::string&>());
}

constexpr std::string_view kSpace = " \t\r\n";
/// What ends a number, `true`, `false` or `null`: none of them holds a space or one of these.
constexpr std::string_view kEndOfWord = " \t\r\n,:[]{}\"";

/// One member of the file's object, as written: the key with its quotes, and the value.
struct Member {
  std::string_view key;
  std::string_view value;
};

/// The members of a file that holds one object, in order.
struct Members {
  std::vector<Member> list;
  /// The keys before which a comma was missing and was put back: each of them follows a complete member.
  std::vector<std::string_view> mended;
};

/// Where the string that opens at `start` ends, just past its closing quote; npos when it does not.
size_t EndOfString(std::string_view text, size_t start) {
  for (size_t at = start + 1; at < text.size(); ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == '"') {
      return at + 1;
    }
  }
  return std::string_view::npos;
}

/// Where the value that starts at `start` ends. Only its bounds are found here: whether it reads is the parser's
/// matter, so that one bad value costs only itself.
size_t EndOfValue(std::string_view text, size_t start) {
  if (text[start] == '"') return EndOfString(text, start);
  // Where its grammar ends: a comma lost after it costs neither it nor the member that follows.
  if (text[start] != '{' && text[start] != '[') return text.find_first_of(kEndOfWord, start);
  size_t depth = 0;
  for (size_t at = start; at < text.size(); ++at) {
    if (text[at] == '"') {
      at = EndOfString(text, at);
      if (at == std::string_view::npos) return at;
      --at;
    } else if (text[at] == '{' || text[at] == '[') {
      ++depth;
    } else if ((text[at] == '}' || text[at] == ']') && --depth == 0) {
      return at + 1;
    }
  }
  return std::string_view::npos;
}

/// The members of a file that holds one object; empty when its shape is broken, as by a cut.
std::optional<Members> MembersOf(std::string_view text) {
  Members members;
  size_t at = text.find_first_not_of(kSpace);
  const auto next = [&](size_t from) {
    return from == std::string_view::npos ? from : text.find_first_not_of(kSpace, from);
  };
  const auto is = [&](char mark) { return at != std::string_view::npos && text[at] == mark; };
  const auto endsHere = [&] { return is('}') && next(at + 1) == std::string_view::npos; };
  if (!is('{')) return std::nullopt;
  at = next(at + 1);
  if (is('}')) return endsHere() ? std::optional(members) : std::nullopt;
  while (is('"')) {
    const size_t keyEnd = EndOfString(text, at);
    const size_t colon = next(keyEnd);
    if (colon == std::string_view::npos || text[colon] != ':') return std::nullopt;
    const size_t valueStart = next(colon + 1);
    const size_t valueEnd = valueStart == std::string_view::npos ? valueStart : EndOfValue(text, valueStart);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    members.list.push_back({text.substr(at, keyEnd - at), text.substr(valueStart, valueEnd - valueStart)});
    at = next(valueEnd);
    if (is('}')) return endsHere() ? std::optional(members) : std::nullopt;
    if (is(',')) {
      at = next(at + 1);
    } else if (is('"')) {
      members.mended.push_back(text.substr(at, EndOfString(text, at) - at));
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

Settings::Settings(Storage& storage) : storage_(storage) {
  if (!storage_.Exists(kFileName)) return;
  const auto text = storage_.Read(kFileName);
  const Reading reading = text ? Load(*text) : Reading::Refused;
  if (reading == Reading::InPart) {
    Log::Warning("{} was read only in part, and is kept beside as it was", kFileName);
    copyOwed_ = true;
    KeepOwedCopy();
  } else if (reading == Reading::Refused) {
    Log::Warning("{} is damaged and is set aside", kFileName);
    values_.clear();
    unread_.clear();
    spellings_.clear();
    storage_.SetAside(kFileName);
    // Where it could not be moved, no write replaces it until a copy of it is kept.
    copyOwed_ = storage_.Exists(kFileName);
  }
}

Settings::Reading Settings::Load(std::string_view file) {
  const std::string_view text = WithoutByteOrderMark(file);
  const std::optional<Members> members = MembersOf(text);
  if (!members) return Reading::Refused;
  for (const std::string_view key : members->mended) {
    Log::Warning("{}: the comma before {} was missing, and is put back", kFileName, key);
  }
  // The game writes its keys in order: one past every key before is new, and goes at the end of the maps, which a file
  // of a million keys would feel.
  std::string last;
  for (const auto& [keyText, valueText] : members->list) {
    std::optional<std::string> key = KeyOf(keyText);
    if (!key) {
      Log::Warning("{}: a key that cannot be read is dropped with its value", kFileName);
      continue;
    }
    const std::string& name = *key;
    const bool inOrder = name > last;
    if (inOrder) {
      last = name;
    } else {
      // As in any reader of the format, a later value of a key replaces the earlier one.
      values_.erase(name);
      unread_.erase(name);
      spellings_.erase(name);
    }
    Hold(name, valueText, inOrder);
  }
  // Whatever the cause, a member that is not held now is one that a write would lose.
  const bool whole =
      text.size() == file.size() && members->mended.empty() && values_.size() + unread_.size() == members->list.size();
  return whole ? Reading::Whole : Reading::InPart;
}

void Settings::Hold(const std::string& name, std::string_view valueText, bool inOrder) {
  const auto place = [&](auto& map, auto value) {
    if (inOrder) {
      map.emplace_hint(map.end(), name, std::move(value));
    } else {
      map.insert_or_assign(name, std::move(value));
    }
  };
  // No value is logged: it may be the key to an account.
  const auto [outcome, scalar] = ValueCheck::Of(valueText);
  if (outcome == ValueCheck::Outcome::TooDeep) {
    Log::Warning("{}: the value of \"{}\" is nested deeper than {}, and is dropped", kFileName, name, kDeepestValue);
  } else if (outcome == ValueCheck::Outcome::NoJson) {
    Log::Warning("{}: the value of \"{}\" cannot be read, and is dropped", kFileName, name);
  } else if (std::optional<Value> read = ReadValue(scalar)) {
    if (JsonText(*read) != valueText) place(spellings_, std::string(valueText));
    place(values_, std::move(*read));
  } else {
    Log::Warning("{}: the value of \"{}\" is not one that the game reads, and is left as it is", kFileName, name);
    place(unread_, std::string(valueText));
  }
}

bool Settings::KeepOwedCopy() {
  if (copyOwed_) copyOwed_ = !storage_.KeepCopy(kFileName);
  return !copyOwed_;
}

std::string Settings::Render(Layout layout) const {
  const bool indented = layout == Layout::Indented;
  std::string file = "{";
  const auto add = [&](std::string_view key, const auto& value) {
    if (file.size() > 1) file += ',';
    if (indented) file += "\n  ";
    AppendJson(file, key);
    file += indented ? ": " : ":";
    AppendJson(file, value);
  };
  // In the order of the keys; a key is either held or unread. A value that the game does not read goes back as it
  // came, which costs no more than its length.
  auto held = values_.begin();
  auto unread = unread_.begin();
  while (held != values_.end() || unread != unread_.end()) {
    if (held == values_.end() || (unread != unread_.end() && unread->first < held->first)) {
      add(unread->first, Spelt{unread->second});
      ++unread;
    } else if (const auto spelling = spellings_.find(held->first); spelling != spellings_.end()) {
      add(held->first, Spelt{spelling->second});
      ++held;
    } else {
      add(held->first, held->second);
      ++held;
    }
  }
  file += indented && file.size() > 1 ? "\n}\n" : "}\n";
  return file;
}

void Settings::DropUnread(size_t excess) {
  std::vector<decltype(unread_)::iterator> longestFirst;
  for (auto entry = unread_.begin(); entry != unread_.end(); ++entry) longestFirst.push_back(entry);
  std::ranges::sort(longestFirst, std::greater{}, [](const auto& entry) { return entry->second.size(); });
  size_t dropped = 0;
  for (const auto entry : longestFirst) {
    if (dropped >= excess) break;
    // At least the key, its colon and its value go; a comma too, unless it was alone.
    dropped += JsonText(Json(entry->first)).size() + 1 + entry->second.size();
    Log::Warning("{}: the value of \"{}\", which the game does not read, is left out to keep the file within {} bytes",
                 kFileName, entry->first, Storage::kLargestFile);
    unread_.erase(entry);
  }
}

void Settings::Save() {
  // The reader refuses a larger file, and would set it aside with every key in it.
  std::string file = Render(Layout::Indented);
  if (file.size() > Storage::kLargestFile) file = Render(Layout::Compact);
  if (file.size() > Storage::kLargestFile && !unread_.empty()) {
    // The file on the disk still holds them.
    copyOwed_ = true;
    DropUnread(file.size() - Storage::kLargestFile);
    file = Render(Layout::Compact);
  }
  if (file.size() > Storage::kLargestFile) {
    Log::Error("{} is not written: at {} bytes it would be larger than any save", kFileName, file.size());
  } else if (!KeepOwedCopy()) {
    Log::Error("{} is not written until the file as it was is kept beside", kFileName);
  } else {
    storage_.Write(kFileName, file);
  }
}

std::vector<std::string> Settings::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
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
  if (const auto spelling = spellings_.find(key); spelling != spellings_.end()) spellings_.erase(spelling);
  values_[std::string(key)] = std::move(value);
  Save();
}

void Settings::Delete(std::string_view key) {
  const std::string name(key);
  spellings_.erase(name);
  const bool erased = values_.erase(name) + unread_.erase(name) > 0;
  if (erased) Save();
}

void Settings::SetVital(std::function<bool(std::string_view key)>) {}

void Settings::DeleteAllBut(const std::function<bool(std::string_view key)>& keep) {
  const auto drop = [&](const auto& entry) { return !keep(entry.first); };
  std::erase_if(values_, drop);
  std::erase_if(unread_, drop);
  std::erase_if(spellings_, drop);
  Save();
}

}  // namespace Engine
