/*
 * Builds the text of a packet piece by piece. The constructor writes "cmd", each `AddPacket` turns
 * its value into JSON text and adds it under the next number, and `Message` puts the braces, the
 * kind and the terminator around the whole. Line breaks and indents are part of the format.
 */
#include "match/link/Packet.h"

#include <charconv>

#include <fmt/format.h>

namespace Vask {
namespace {

/// Seven digits if they read back as the same value, else nine; never a text that would read as a whole number.
std::string FloatText(float value) {
  // 5 is first written as "5" and leaves as "5.0", while 1e10 gives "1E+10" and stays so. Nine
  // digits are enough to bring back any finite float exactly.
  std::string text = fmt::format("{:.7G}", value);
  float readBack = 0;
  std::from_chars(text.data(), text.data() + text.size(), readBack);
  if (readBack != value) text = fmt::format("{:.9G}", value);
  return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string Escaped(char character) {
  constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  // The two strings run in parallel: a line feed is found at 4, where the other string holds "n".
  if (const size_t at = kSpecial.find(character); at != std::string_view::npos) return {'\\', kLetters[at]};
  // Without the unsigned cast the bytes of UTF-8 text above 127 would be negative where char is
  // signed, and would be escaped as control characters.
  if (static_cast<unsigned char>(character) < ' ') return fmt::format("\\u{:04x}", static_cast<int>(character));
  return {character};
}

template <class T>
std::string ArrayText(std::span<const T> values) {
  return values.empty() ? "[]" : fmt::format("[\n    {}\n  ]", fmt::join(values, ",\n    "));
}

}  // namespace

Packet::Packet(PacketNumber cmd) : members_(fmt::format("  \"cmd\": {}", static_cast<int>(cmd))) {}

void Packet::AddPacket(int value) { AddMember(std::to_string(value)); }
void Packet::AddPacket(float value) { AddMember(FloatText(value)); }
void Packet::AddPacket(std::span<const int> values) { AddMember(ArrayText(values)); }
void Packet::AddPacket(std::span<const std::int64_t> values) { AddMember(ArrayText(values)); }

void Packet::AddPacket(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) quoted += Escaped(character);
  AddMember(quoted + '"');
}

void Packet::AddMember(std::string_view valueText) {
  // The comma can lead because "cmd" is already there. The count is raised first, so numbering
  // starts at "arg1".
  members_ += fmt::format(",\n  \"arg{}\": {}", ++argCount_, valueText);
}

std::string Packet::Message() const {
  // The cast makes the kind print as the character 9 and not as its code 57.
  return fmt::format(",{},{{\n{}\n}}@", static_cast<char>(CMD_PVP_PACKET), members_);
}

bool IsSafeId(std::string_view id) { return id.find_first_of("@,") == std::string_view::npos; }

}  // namespace Vask
