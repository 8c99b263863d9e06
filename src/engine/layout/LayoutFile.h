#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace Engine {

/// A parsed layout file that can say on which line each of its elements stands.
class LayoutFile {
 public:
  /// Throws `LayoutError` for malformed XML.
  LayoutFile(std::string name, const std::string& text);

  pugi::xml_node Root() const { return document_.document_element(); }
  /// "file:line".
  std::string Origin(pugi::xml_node node) const { return OriginAt(node.offset_debug()); }

 private:
  std::string OriginAt(ptrdiff_t offset) const;

  std::string name_;
  std::vector<ptrdiff_t> lineEnds_;
  pugi::xml_document document_;
};

}  // namespace Engine
