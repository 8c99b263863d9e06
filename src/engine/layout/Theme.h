#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/Element.h"
#include "engine/layout/LayoutFile.h"

namespace Engine {

/// The colours, styles and pieces that all layouts share.
class Theme {
 public:
  static constexpr std::string_view kPath = "Ui/Theme";

  Theme() = default;
  explicit Theme(const LayoutFile& file);

  const LayoutFile& File() const { return *file_; }
  /// An empty node when there is no such piece.
  pugi::xml_node FindPiece(std::string_view name) const;
  /// A colour of the theme or one written out.
  std::optional<Color> FindColor(std::string_view text) const;
  /// Adds what the element's styles and its tag's default style say, where it says nothing itself.
  void ApplyStyles(Element& element) const;

 private:
  void ApplyStyle(Element& element, std::string_view name, int depth) const;
  void ApplyEach(Element& element, std::string_view names, int depth) const;

  const LayoutFile* file_ = nullptr;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, pugi::xml_node, std::less<>> styles_;
  std::map<std::string, pugi::xml_node, std::less<>> pieces_;
};

}  // namespace Engine
