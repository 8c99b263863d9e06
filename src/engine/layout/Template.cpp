/*
 * Finds layouts through the Layouts service and turns them into nodes. Each instantiation makes a
 * new TemplateBuilder, since that holds the state of one build.
 */
#include "engine/layout/Template.h"

#include <fmt/format.h>

#include "engine/layout/Layouts.h"
#include "engine/layout/TemplateBuilder.h"

namespace Engine {

Template Template::Load(std::string_view path) {
  Template layout = Find(path);
  if (!layout) throw LayoutError(fmt::format("{}.xml: there is no such layout", path));
  return layout;
}

Template Template::Find(std::string_view path) { return Template(Layouts::Instance().Find(path)); }

std::string_view Template::Name() const { return root_ ? std::string_view(root_->name) : std::string_view(); }

Node& Template::Instantiate(Node& parent) const { return TemplateBuilder().Build(Root(), parent, true); }

Node& Template::InstantiateHidden(Node& parent) const { return TemplateBuilder().Build(Root(), parent, false); }

// Both ways of instantiating pass through here, so an empty template throws before anything is
// built.
const Element& Template::Root() const {
  if (!root_) throw LayoutError("an empty template cannot be instantiated");
  return *root_;
}

// Reached only after a successful Instantiate, so root_ is set.
void Template::FailWithoutComponent() const { root_->Fail("its root lacks the component that its user needs"); }

}  // namespace Engine
