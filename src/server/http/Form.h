#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace Server {

/// The checked reader of a posted form. Whatever is missing, malformed or out of range throws a `Refusal`.
class Form {
 public:
  static constexpr size_t kMostBytes = 4096;
  static constexpr size_t kMostFieldBytes = 512;

  /// Takes URL-encoded UTF-8 that names each field once.
  explicit Form(std::string_view body);

  bool Has(std::string_view name) const { return fields_.contains(name); }
  const std::string& Text(std::string_view name) const;
  /// From `min` to `max` inclusive.
  int Int(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;
  /// Fit to index something of that size.
  int Index(std::string_view name, int size) const { return Int(name, 0, size - 1); }
  template <class Enum>
  Enum Choice(std::string_view name, Enum first, Enum last) const {
    return static_cast<Enum>(Int(name, static_cast<int>(first), static_cast<int>(last)));
  }

 private:
  std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace Server
