#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vask {

/// Data from outside is not what its reader needs. The message names the key and never the value.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A checked reader of one JSON object from outside. A key that is missing, of another type or out of range throws
/// `ReadError`. A null counts as missing. Cheap to copy.
class JsonObject {
 public:
  static constexpr int kMin = std::numeric_limits<int>::min();
  static constexpr int kMax = std::numeric_limits<int>::max();

  explicit JsonObject(std::string_view text);

  bool Has(std::string_view key) const;
  bool IsText(std::string_view key) const;

  /// A whole number, or a text that holds one, from `min` to `max` inclusive.
  int Int(std::string_view key, int min = kMin, int max = kMax) const;
  int64_t Int64(std::string_view key) const;
  /// Not negative.
  int Count(std::string_view key) const { return Int(key, 0); }
  /// Fit to index something of that size.
  int Index(std::string_view key, size_t size) const { return Int(key, 0, static_cast<int>(size) - 1); }
  float Float(std::string_view key) const;
  /// True or false, 1 or 0.
  bool Bool(std::string_view key) const;
  /// A text, or a number or boolean as it is written.
  std::string String(std::string_view key) const;

  int IntOr(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }
  std::string StringOr(std::string_view key, std::string fallback = {}) const {
    return Has(key) ? String(key) : fallback;
  }

  /// An array of whole numbers, or a text that lists them between commas; `atLeast` many or more.
  std::vector<int> Ints(std::string_view key, size_t atLeast = 0) const;
  /// An array of whole numbers, and nothing else.
  std::vector<int64_t> Int64s(std::string_view key) const;
  JsonObject Object(std::string_view key) const;
  std::vector<JsonObject> Objects(std::string_view key) const;

  /// An array of objects, each turned into a value by `read(const JsonObject&)`.
  template <class Read>
  auto List(std::string_view key, Read read) const {
    std::vector<decltype(read(*this))> values;
    for (const JsonObject& element : Objects(key)) values.push_back(read(element));
    return values;
  }
  /// The same, but empty when the key is missing.
  template <class Read>
  auto OptionalList(std::string_view key, Read read) const {
    return Has(key) ? List(key, read) : decltype(List(key, read)){};
  }

  /// For a check of the caller's own, such as an id that no table has.
  [[noreturn]] static void Reject(std::string_view key, std::string_view problem);

 private:
  /// A JSON value, which keeps its whole document alive.
  using Value = std::shared_ptr<const void>;

  explicit JsonObject(Value value) : value_(std::move(value)) {}

  Value value_;
};

}  // namespace Vask
