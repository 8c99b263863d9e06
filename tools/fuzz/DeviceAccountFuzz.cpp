// Feeds the reader of the device-account file any bytes, and checks what it promises: it neither crashes nor reads
// past its input, takes exactly an id of 32 hexadecimal digits with blanks around it, and reads what the game writes
// for the id it took as the same id.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "title/account/DeviceAccountFile.h"

namespace {

using Vask::DeviceAccountFile::kIdLength;
using Vask::DeviceAccountFile::ReadId;
using Vask::DeviceAccountFile::TextOf;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return ('0' <= c && c <= '9') || ('a' <= c && c <= 'f') || ('A' <= c && c <= 'F'); }
char Lower(char c) { return 'A' <= c && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; }

/// The documented forms, spelt out without the reader's means: blanks, the digits, blanks.
std::optional<std::string> Expected(std::string_view text) {
  size_t start = 0;
  size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  if (end - start != kIdLength) return std::nullopt;
  std::string id;
  for (size_t i = start; i < end; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    id += Lower(text[i]);
  }
  return id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of its own size, so that a read past it is caught.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> id = ReadId(bytes);
  Require(id == Expected(bytes));
  if (id) Require(ReadId(TextOf(*id)) == id && Expected(TextOf(*id)) == id);
  return 0;
}
