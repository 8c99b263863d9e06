#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Service.h"
#include "engine/layout/ComponentRegistry.h"

namespace Engine {

class LayoutFile;
class Theme;
struct Element;

/// Reads each layout file once and keeps it, ready to be instantiated.
class Layouts : public Service<Layouts> {
 public:
  explicit Layouts(ComponentRegistry components);
  ~Layouts();

  /// Null when there is no file at the resource path. Throws `LayoutError` for a faulty one.
  std::shared_ptr<const Element> Find(std::string_view path);
  /// A colour of the theme or one written out.
  std::optional<Color> FindColor(std::string_view text);

  ComponentRegistry& Components() { return components_; }
  const LayoutFile* FindFile(std::string_view path);
  const Theme& GetTheme();

 private:
  /// Turns an expanded element's attributes into styles applied, values parsed and components found.
  void Resolve(Element& element);
  void ParseValues(Element& element);
  void TakeData(Element& element);
  void ResolveComponents(Element& element) const;

  ComponentRegistry components_;
  std::map<std::string, std::unique_ptr<LayoutFile>, std::less<>> files_;
  std::map<std::string, std::shared_ptr<const Element>, std::less<>> layouts_;
  std::unique_ptr<Theme> theme_;
};

}  // namespace Engine
