#include "engine/base/Settings.h"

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

/// Deeper than any value that the game writes, which nests a few levels at most. Printing or even holding a value
/// costs more the deeper it nests, and a value tens of thousands deep would cost gigabytes.
constexpr size_t kDeepestValue = 64;

/// Checks that one value is JSON, nested no deeper than `kDeepestValue`, without building it: only a value that is
/// one scalar is kept, as the game may read it. A list or an object is kept by its caller as the text it came in.
class ValueCheck {
 public:
  enum class Outcome { Sound, TooDeep, NoJson };

  static std::pair<Outcome, Json> Of(std::string_view text) {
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
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

/// On one line. A text that is not UTF-8 can come only from the game, and is mended rather than lost with the file.
std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

constexpr std::string_view kSpace = " \t\r\n";

/// One member of the file's object, as written: the key with its quotes, and the value.
struct Member {
  std::string_view key;
  std::string_view value;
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
  if (text[start] != '{' && text[start] != '[') return text.find_first_of(",}", start);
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

/// The members of a file that holds one object, in order; empty when its shape is broken, as by a cut.
std::optional<std::vector<Member>> MembersOf(std::string_view text) {
  std::vector<Member> members;
  size_t at = text.find_first_not_of(kSpace);
  const auto next = [&](size_t from) {
    return from == std::string_view::npos ? from : text.find_first_not_of(kSpace, from);
  };
  const auto is = [&](char mark) { return at != std::string_view::npos && text[at] == mark; };
  if (!is('{')) return std::nullopt;
  at = next(at + 1);
  if (is('}')) return next(at + 1) == std::string_view::npos ? std::optional(members) : std::nullopt;
  while (is('"')) {
    const size_t keyEnd = EndOfString(text, at);
    const size_t colon = next(keyEnd);
    if (colon == std::string_view::npos || text[colon] != ':') return std::nullopt;
    const size_t valueStart = next(colon + 1);
    const size_t valueEnd = valueStart == std::string_view::npos ? valueStart : EndOfValue(text, valueStart);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    members.push_back({text.substr(at, keyEnd - at), text.substr(valueStart, valueEnd - valueStart)});
    at = next(valueEnd);
    if (is('}')) return next(at + 1) == std::string_view::npos ? std::optional(members) : std::nullopt;
    if (!is(',')) return std::nullopt;
    at = next(at + 1);
  }
  return std::nullopt;
}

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
  const std::optional<std::vector<Member>> members = MembersOf(WithoutByteOrderMark(text));
  if (!members) return false;
  for (const auto& [keyText, valueText] : *members) {
    const Json key = Json::parse(keyText, nullptr, false);
    if (!key.is_string()) {
      Log::Warning("{}: a key that cannot be read is dropped with its value", kFileName);
      continue;
    }
    // As in any reader of the format, a later value of a key replaces the earlier one.
    const std::string& name = key.get_ref<const std::string&>();
    values_.erase(name);
    unread_.erase(name);
    // No value is logged: it may be the key to an account.
    const auto [outcome, scalar] = ValueCheck::Of(valueText);
    if (outcome == ValueCheck::Outcome::TooDeep) {
      Log::Warning("{}: the value of \"{}\" is nested deeper than {}, and is dropped", kFileName, name, kDeepestValue);
    } else if (outcome == ValueCheck::Outcome::NoJson) {
      Log::Warning("{}: the value of \"{}\" cannot be read, and is dropped", kFileName, name);
    } else if (std::optional<Value> read = ReadValue(scalar)) {
      values_[name] = std::move(*read);
    } else {
      Log::Warning("{}: the value of \"{}\" is not one that the game reads, and is left as it is", kFileName, name);
      unread_[name] = std::string(valueText.substr(0, valueText.find_last_not_of(kSpace) + 1));
    }
  }
  return true;
}

void Settings::Save() {
  // Each value as JSON text, in the order of the keys. A value that the game does not read goes back as it came, which
  // costs no more than its length.
  std::map<std::string_view, std::string> texts;
  for (const auto& [key, text] : unread_) texts[key] = text;
  for (const auto& [key, value] : values_) {
    texts[key] = std::visit([](const auto& held) { return JsonText(held); }, value);
  }
  std::string file = "{";
  for (const auto& [key, text] : texts) {
    file += fmt::format("{}\n  {}: {}", file.size() > 1 ? "," : "", JsonText(key), text);
  }
  file += texts.empty() ? "}\n" : "\n}\n";
  storage_.Write(kFileName, file);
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
