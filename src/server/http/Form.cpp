/*
 * Decodes a URL-encoded body into a map once, in the constructor, so that the getters only look up
 * and convert. The body is split at '&' and '=' before anything is decoded, which keeps an escaped
 * %26 inside its value. A failed check refuses the whole form as `Result::Malformed`.
 */
#include "server/http/Form.h"

#include <charconv>

#include <fmt/format.h>
#include <utf8.h>

#include "core/tables/TextLists.h"
#include "server/base/Refusal.h"

namespace Server {
namespace {

char Unescape(std::string_view digits) {
  unsigned char byte = 0;
  const char* const end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
  // Parsing stops at the first character that is no hex digit, so "4G" or a cut-off "4" ends short
  // of two.
  Require(end - digits.data() == 2 && byte != 0, "a broken escape", Result::Malformed);
  return static_cast<char>(byte);
}

std::string Decode(std::string_view encoded) {
  std::string text;
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%') {
      text += Unescape(encoded.substr(i + 1, 2));
      i += 2;
    } else {
      text += encoded[i] == '+' ? ' ' : encoded[i];
    }
  }
  // Counted after decoding: "%41" is one byte here.
  Require(text.size() <= Form::kMostFieldBytes, "an oversized field", Result::Malformed);
  Require(utf8::is_valid(text.begin(), text.end()), "a field that is not UTF-8", Result::Malformed);
  return text;
}

}  // namespace

Form::Form(std::string_view body) {
  Require(body.size() <= kMostBytes, "an oversized form", Result::Malformed);
  for (const std::string_view field : Vask::SplitList(body, '&')) {
    // Only the first '=' separates, so "a=b=c" gives `a` the value "b=c".
    const size_t equals = field.find('=');
    Require(equals != std::string_view::npos, "a field without a value", Result::Malformed);
    const bool isNew = fields_.emplace(Decode(field.substr(0, equals)), Decode(field.substr(equals + 1))).second;
    Require(isNew, "a repeated field", Result::Malformed);
  }
}

const std::string& Form::Text(std::string_view name) const {
  const auto field = fields_.find(name);
  if (field == fields_.end()) throw Refusal(Result::Malformed, fmt::format("{} is missing", name));
  return field->second;
}

int Form::Int(std::string_view name, int min, int max) const {
  const auto number = Vask::ParseNumber<int>(Text(name));
  // `Index` with a size of 0 passes a `max` of -1, which refuses every number.
  if (!number || *number < min || *number > max) {
    throw Refusal(Result::Malformed, fmt::format("{} is no number from {} to {}", name, min, max));
  }
  return *number;
}

}  // namespace Server
