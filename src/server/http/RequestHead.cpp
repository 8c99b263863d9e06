#include "server/http/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace Server {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
/// What a host name, an address in brackets and a port are written with.
constexpr std::string_view kHostMarks = "-._~!$&'()*+,;=%:[]";
constexpr std::string_view kSchemes[] = {"http://", "https://"};
constexpr std::string_view kRoot = "/";
constexpr unsigned char kDelete = 0x7F;

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool StartsWithLetters(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameLetters(text.substr(0, start.size()), start);
}

bool IsAlphaNumeric(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
    return IsAlphaNumeric(c) || kTokenMarks.find(static_cast<char>(c)) != std::string_view::npos;
  });
}

/// Control bytes other than the tab are refused: a bare CR, which other readers take for a line end, would hide a
/// header from this one, and a NUL could end the value for whoever reads it next.
bool IsFieldValue(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c == '\t' || (c >= ' ' && c != kDelete); });
}

/// Bytes past ASCII are let through, as some clients send a name of that kind unescaped.
bool IsTarget(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c != kDelete; });
}

bool IsHost(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) {
    return IsAlphaNumeric(c) || kHostMarks.find(static_cast<char>(c)) != std::string_view::npos;
  });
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

/// The path and query that a target names, empty for a target that names no resource, or none for no target.
std::optional<std::string_view> ResourceOf(std::string_view method, std::string_view target) {
  if (target.starts_with('/')) return target;
  if (method == "OPTIONS" && target == "*") return std::string_view();
  if (method == "CONNECT" && target.find('/') == std::string_view::npos) return std::string_view();
  for (const std::string_view scheme : kSchemes) {
    if (!StartsWithLetters(target, scheme)) continue;
    const std::string_view rest = target.substr(scheme.size());
    const size_t authorityEnd = rest.find_first_of("/?");
    // The host that the target names stands for the Host header, and is held to the same.
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.empty() || !IsHost(authority)) return std::nullopt;
    if (authorityEnd == std::string_view::npos || rest[authorityEnd] == '?') return kRoot;
    return rest.substr(authorityEnd);
  }
  return std::nullopt;
}

/// Also says whether the version is one that must name its host.
bool ReadRequestLine(std::string_view line, RequestHead& head, bool& namesHost) {
  const size_t methodEnd = line.find(' ');
  const size_t targetEnd = methodEnd == std::string_view::npos ? methodEnd : line.find(' ', methodEnd + 1);
  if (targetEnd == std::string_view::npos) return false;
  const std::string_view method = line.substr(0, methodEnd);
  const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  const std::string_view version = line.substr(targetEnd + 1);
  if (!IsToken(method) || !IsTarget(target) || (version != "HTTP/1.1" && version != "HTTP/1.0")) return false;
  const std::optional<std::string_view> resource = ResourceOf(method, target);
  if (!resource) return false;
  namesHost = version == "HTTP/1.1";
  head.method = method;
  head.path = Decoded(resource->substr(0, resource->find('?')));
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

/// Empty when the block is not a request of HTTP/1, or when it could be read in more than one way.
std::optional<RequestHead> ReadRequestHead(std::string_view block) {
  std::vector<std::string_view> lines = LinesOf(block);
  // An empty line before the request may be what is left of an earlier message.
  if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  RequestHead head;
  bool namesHost = false;
  if (lines.empty() || !ReadRequestLine(lines.front(), head, namesHost)) return std::nullopt;
  std::optional<size_t> length;
  int hosts = 0;
  for (size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
    const std::string_view line = lines[i];
    const size_t colon = line.find(':');
    // A name that starts with a blank is a line folded onto the one before, which is no longer allowed.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (!IsFieldValue(value)) return std::nullopt;
    if (SameLetters(name, "Content-Length")) {
      if (!ReadLength(value, length)) return std::nullopt;
    } else if (SameLetters(name, "Transfer-Encoding")) {
      head.coded = true;
    } else if (SameLetters(name, "Content-Type")) {
      head.multipart = StartsWithLetters(value, "multipart/form-data");
    } else if (SameLetters(name, "Expect")) {
      head.expectsContinue = SameLetters(value, "100-continue");
    } else if (SameLetters(name, "Host")) {
      if (!IsHost(value)) return std::nullopt;
      ++hosts;
    }
  }
  if (hosts > 1 || (namesHost && hosts == 0)) return std::nullopt;
  head.contentLength = length.value_or(0);
  return head;
}

/// The position after the empty line that ends the header block in `bytes`, or 0 while the block goes on.
size_t HeadEnd(std::string_view bytes, size_t from) {
  for (size_t end = bytes.find('\n', from); end != std::string_view::npos; end = bytes.find('\n', end + 1)) {
    const bool emptyLine = (end >= 1 && bytes[end - 1] == '\n') || (end >= 2 && bytes.substr(end - 2, 2) == "\n\r");
    if (emptyLine) return end + 1;
  }
  return 0;
}

}  // namespace

HeadReading ReadHead(std::string_view bytes, size_t searched, size_t mostBytes) {
  const size_t end = HeadEnd(bytes, searched);
  if (end == 0) return {.progress = bytes.size() > mostBytes ? HeadProgress::TooLarge : HeadProgress::Partial};
  if (end > mostBytes) return {.progress = HeadProgress::TooLarge};
  std::optional<RequestHead> head = ReadRequestHead(bytes.substr(0, end));
  if (!head) return {.progress = HeadProgress::Malformed};
  return {.progress = HeadProgress::Whole, .end = end, .head = std::move(*head)};
}

}  // namespace Server
