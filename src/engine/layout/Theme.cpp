/*
 * Files the entries of one layout file by kind and name, and merges styles into elements as extra
 * attributes. An attribute that an element already has is left alone, so whatever is applied first
 * wins. Styles and pieces are kept as handles into the file's document, which must outlive the
 * theme.
 */
#include "engine/layout/Theme.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

// Stands in for cycle detection: a style based on itself is applied at depths 0 to 16 and fails at
// 17.
constexpr int kDeepestStyle = 16;

bool Says(const Element& element, std::string_view name) {
  return std::any_of(element.attributes.begin(), element.attributes.end(),
                     [name](const Attribute& attribute) { return attribute.name == name; });
}

}  // namespace

Theme::Theme(const LayoutFile& file) : file_(&file) {
  for (const pugi::xml_node entry : file.Root().children()) {
    const std::string_view kind = entry.name();
    const std::string name = entry.attribute("name").value();
    const auto color = Color::Parse(entry.attribute("value").value());
    // A second entry of the same kind and name is refused by emplace, and so fails like an unknown
    // kind or an unreadable colour.
    const bool added = (kind == "Color" && color && colors_.emplace(name, *color).second) ||
                       (kind == "Style" && styles_.emplace(name, entry).second) ||
                       (kind == "Piece" && pieces_.emplace(name, entry).second);
    if (!added || name.empty()) {
      throw LayoutError(fmt::format("{}: expected a Color, Style or Piece with a name of its own", file.Origin(entry)));
    }
  }
}

pugi::xml_node Theme::FindPiece(std::string_view name) const {
  const auto found = pieces_.find(name);
  return found == pieces_.end() ? pugi::xml_node() : found->second;
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  const auto found = colors_.find(text);
  return found == colors_.end() ? Color::Parse(text) : found->second;
}

// Named styles go before the tag's default so that they win over it. A tag without a default is
// fine, whereas ApplyStyle fails on a missing style.
void Theme::ApplyStyles(Element& element) const {
  std::string names;
  element.Read("style", names);
  ApplyEach(element, names, 0);
  if (styles_.contains(element.tag)) ApplyStyle(element, element.tag, 0);
}

void Theme::ApplyEach(Element& element, std::string_view names, int depth) const {
  const std::vector<std::string> words = SplitWords(names);
  // Backwards, so the last name wins: if both styles of "a b" set a colour, b adds it and a is
  // skipped.
  for (auto name = words.rbegin(); name != words.rend(); ++name) ApplyStyle(element, *name, depth);
}

void Theme::ApplyStyle(Element& element, std::string_view name, int depth) const {
  const auto style = styles_.find(name);
  if (style == styles_.end()) element.Fail(fmt::format("the theme has no style \"{}\"", name));
  if (depth > kDeepestStyle) element.Fail(fmt::format("the style \"{}\" is based on itself", name));

  for (const pugi::xml_attribute attribute : style->second.attributes()) {
    const std::string_view key = attribute.name();
    if (key == "name" || key == "style" || Says(element, key)) continue;
    // A style may serve several kinds of element, so not all of it need be read.
    element.attributes.push_back({.name = attribute.name(), .text = attribute.value(), .used = true});
  }
  // The base comes after the style's own attributes, which thereby override it.
  ApplyEach(element, style->second.attribute("style").value(), depth + 1);
}

}  // namespace Engine
