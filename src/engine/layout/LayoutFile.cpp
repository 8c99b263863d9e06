/*
 * Parses a layout file and turns offsets in its text into line numbers for messages.
 */
#include "engine/layout/LayoutFile.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/layout/Element.h"

namespace Engine {

LayoutFile::LayoutFile(std::string name, const std::string& text) : name_(std::move(name)) {
  // The line ends are gathered first because a parse error already needs a line.
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) lineEnds_.push_back(end);
  const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
  if (!result) throw LayoutError(fmt::format("{}: {}", OriginAt(result.offset), result.description()));
}

std::string LayoutFile::OriginAt(ptrdiff_t offset) const {
  const auto linesBefore = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin();
  return fmt::format("{}:{}", name_, linesBefore + 1);
}

}  // namespace Engine
