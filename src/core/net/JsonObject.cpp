/*
 * Reads typed values out of a parsed JSON document and turns every mismatch into a `ReadError`.
 * The getters first pass through `Require`, which refuses a missing or null key, then check type
 * and range and end in `Reject` if either fails. Whole numbers share one path, from `ToWhole` for
 * 64 bits to `Narrow` for an `int`. Nested objects are views into the same document, which they
 * share rather than copy.
 */
#include "core/net/JsonObject.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vask {
namespace {

using Json = nlohmann::json;

const Json* Find(const std::shared_ptr<const void>& object, std::string_view key) {
  // The cast holds because `value_` only ever points to a `Json` that was checked to be an object,
  // both in the constructor and where nested objects are made.
  const Json& json = *static_cast<const Json*>(object.get());
  const auto found = json.find(key);
  return found == json.end() || found->is_null() ? nullptr : &*found;
}

const Json& Require(const std::shared_ptr<const void>& object, std::string_view key) {
  const Json* value = Find(object, key);
  if (value == nullptr) JsonObject::Reject(key, "is missing");
  return *value;
}

int64_t ParseWhole(std::string_view key, std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // `from_chars` stops at the first character that does not fit, so the end must be checked too:
  // "12a" yields 12 but is refused. An empty text, a leading space and a plus sign are errors as
  // well.
  if (error != std::errc{} || end != text.end()) JsonObject::Reject(key, "is not a whole number");
  return number;
}

int64_t ToWhole(std::string_view key, const Json& value) {
  if (value.is_string()) return ParseWhole(key, value.get_ref<const std::string&>());
  if (!value.is_number_integer()) JsonObject::Reject(key, "is not a whole number");
  // The parser keeps large positive numbers unsigned, and without this check they would turn
  // negative in the conversion.
  if (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX) JsonObject::Reject(key, "is out of range");
  return value.get<int64_t>();
}

int Narrow(std::string_view key, int64_t number, int min = JsonObject::kMin, int max = JsonObject::kMax) {
  if (number < min || number > max) JsonObject::Reject(key, "is out of range");
  return static_cast<int>(number);
}

/// Empty items are skipped.
std::vector<int> SplitInts(std::string_view key, std::string_view text) {
  std::vector<int> numbers;
  // Commas and spaces both separate. In "3, 5,,7" the items start at 0, 3 and 6, giving 3, 5 and
  // 7. For the last item no separator is found, and `substr` cuts the oversized length to the end
  // of the text.
  for (size_t start = 0; (start = text.find_first_not_of(", ", start)) != std::string_view::npos;) {
    const std::string_view item = text.substr(start, text.find_first_of(", ", start) - start);
    numbers.push_back(Narrow(key, ParseWhole(key, item)));
    start += item.size();
  }
  return numbers;
}

}  // namespace

JsonObject::JsonObject(std::string_view text) {
  // With exceptions off, broken text gives a discarded value. That is not an object either, so the
  // one check below covers both.
  auto document = std::make_shared<const Json>(Json::parse(text, nullptr, false));
  if (!document->is_object()) throw ReadError("it is not a JSON object");
  value_ = std::move(document);
}

void JsonObject::Reject(std::string_view key, std::string_view problem) {
  throw ReadError(fmt::format("\"{}\" {}", key, problem));
}

bool JsonObject::Has(std::string_view key) const { return Find(value_, key) != nullptr; }

bool JsonObject::IsText(std::string_view key) const { return Require(value_, key).is_string(); }

int JsonObject::Int(std::string_view key, int min, int max) const { return Narrow(key, Int64(key), min, max); }

int64_t JsonObject::Int64(std::string_view key) const { return ToWhole(key, Require(value_, key)); }

float JsonObject::Float(std::string_view key) const {
  const Json& value = Require(value_, key);
  if (!value.is_number()) Reject(key, "is not a number");
  // Compared as a `double`, before the conversion to `float` could lose the value.
  if (std::abs(value.get<double>()) > std::numeric_limits<float>::max()) Reject(key, "is out of range");
  return value.get<float>();
}

bool JsonObject::Bool(std::string_view key) const {
  const Json& value = Require(value_, key);
  // Anything but a boolean goes through `Int`, so the text "1" also counts as true.
  return value.is_boolean() ? value.get<bool>() : Int(key, 0, 1) == 1;
}

std::string JsonObject::String(std::string_view key) const {
  const Json& value = Require(value_, key);
  if (value.is_structured()) Reject(key, "is not a text");
  // `dump` is kept for numbers and booleans, because it would put quotes around a text.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::vector<int> JsonObject::Ints(std::string_view key, size_t atLeast) const {
  std::vector<int> numbers;
  if (const Json& value = Require(value_, key); value.is_array()) {
    for (const Json& element : value) numbers.push_back(Narrow(key, ToWhole(key, element)));
  } else {
    // A lone number takes this path too: 7 becomes "7" and then a list of one. A fraction or a
    // boolean becomes text that `ParseWhole` refuses.
    numbers = SplitInts(key, String(key));
  }
  if (numbers.size() < atLeast) Reject(key, "has too few numbers");
  return numbers;
}

std::vector<int64_t> JsonObject::Int64s(std::string_view key) const {
  const Json& value = Require(value_, key);
  if (!value.is_array()) Reject(key, "is not an array");
  std::vector<int64_t> numbers;
  for (const Json& element : value) {
    // `ToWhole` would accept a text that holds a number, so texts are turned away first.
    if (element.is_string()) Reject(key, "holds a text");
    numbers.push_back(ToWhole(key, element));
  }
  return numbers;
}

JsonObject JsonObject::Object(std::string_view key) const {
  const Json& value = Require(value_, key);
  if (!value.is_object()) Reject(key, "is not an object");
  // The new pointer aims at the nested value but shares ownership of the whole document, so the
  // result stays valid after this object is gone.
  return JsonObject(Value(value_, &value));
}

std::vector<JsonObject> JsonObject::Objects(std::string_view key) const {
  const Json& value = Require(value_, key);
  if (!value.is_array()) Reject(key, "is not an array");
  std::vector<JsonObject> objects;
  for (const Json& element : value) {
    if (!element.is_object()) Reject(key, "holds something other than objects");
    objects.push_back(JsonObject(Value(value_, &element)));
  }
  return objects;
}

}  // namespace Vask
