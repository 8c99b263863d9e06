#include "server/http/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Server {
namespace {

constexpr std::string_view kBlanks = " \t";

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool StartsWithLetters(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameLetters(text.substr(0, start.size()), start);
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Lines end in CR LF, or in a bare LF as some clients send them.
std::vector<std::string_view> LinesOf(std::string_view block) {
  std::vector<std::string_view> lines;
  while (!block.empty()) {
    const size_t end = std::min(block.find('\n'), block.size());
    std::string_view line = block.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    block.remove_prefix(std::min(end + 1, block.size()));
  }
  return lines;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// A broken escape stands for itself.
std::string Decoded(std::string_view path) {
  std::string decoded;
  for (size_t i = 0; i < path.size(); ++i) {
    const int high = i + 2 < path.size() && path[i] == '%' ? HexDigit(path[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(path[i + 2]) : -1;
    if (low < 0) {
      decoded += path[i];
    } else {
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

bool ReadRequestLine(std::string_view line, RequestHead& head) {
  const size_t methodEnd = line.find(' ');
  const size_t targetEnd = line.rfind(' ');
  if (methodEnd == std::string_view::npos || targetEnd == methodEnd) return false;
  const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  const std::string_view version = line.substr(targetEnd + 1);
  if (methodEnd == 0 || !target.starts_with('/') || target.find(' ') != std::string_view::npos) return false;
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return false;
  head.method = line.substr(0, methodEnd);
  head.path = Decoded(target.substr(0, target.find('?')));
  return true;
}

bool ReadLength(std::string_view value, std::optional<size_t>& length) {
  size_t read = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return false;
  if (length && *length != read) return false;
  length = read;
  return true;
}

}  // namespace

std::optional<RequestHead> ReadRequestHead(std::string_view block) {
  const std::vector<std::string_view> lines = LinesOf(block);
  RequestHead head;
  if (lines.empty() || !ReadRequestLine(lines.front(), head)) return std::nullopt;
  std::optional<size_t> length;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) break;
    const size_t colon = line.find(':');
    // A line folded onto the one before is no longer allowed, and would hide a header.
    if (colon == 0 || colon == std::string_view::npos || kBlanks.find(line.front()) != std::string_view::npos)
      return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (name.find_first_of(kBlanks) != std::string_view::npos) return std::nullopt;
    if (SameLetters(name, "Content-Length")) {
      if (!ReadLength(value, length)) return std::nullopt;
    } else if (SameLetters(name, "Transfer-Encoding")) {
      head.coded = true;
    } else if (SameLetters(name, "Content-Type")) {
      head.multipart = StartsWithLetters(value, "multipart/form-data");
    } else if (SameLetters(name, "Expect")) {
      head.expectsContinue = SameLetters(value, "100-continue");
    }
  }
  head.contentLength = length.value_or(0);
  return head;
}

size_t HeadEnd(std::string_view bytes, size_t from) {
  for (size_t end = bytes.find('\n', from); end != std::string_view::npos; end = bytes.find('\n', end + 1)) {
    const bool emptyLine = (end >= 1 && bytes[end - 1] == '\n') || (end >= 2 && bytes.substr(end - 2, 2) == "\n\r");
    if (emptyLine) return end + 1;
  }
  return 0;
}

}  // namespace Server
