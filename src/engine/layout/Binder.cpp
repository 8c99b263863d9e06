/*
 * Resolves what a component asks for in `Bind` against its element in the layout. Fields are
 * searched as nodes through the builder, templates come from inside the element or by path, and
 * properties are read straight from attributes. Handlers are only registered here, as offers and
 * requests that the builder matches. A failure does not return, so code after a check can rely on
 * what was checked.
 */
#include "engine/layout/Binder.h"

#include <fmt/format.h>

#include "engine/layout/Element.h"
#include "engine/layout/Layouts.h"
#include "engine/layout/TemplateBuilder.h"

namespace Engine {
namespace {

Template LoadNamed(const Element& element, const std::string& path) {
  Template layout = Template::Find(path);
  if (!layout) element.Fail(fmt::format("there is no layout \"{}\"", path));
  return layout;
}

}  // namespace

const Element& Binder::Source() const { return builder_.ElementAt(index_); }

void Binder::Fail(std::string_view message) const {
  Source().Fail(fmt::format("{}: {}", component_.ClassName(), message));
}

void Binder::FailWithoutPart(std::string_view name, const std::type_info& type) const {
  // A type without a registered name is reported by the name the language gives it, which may be
  // hard to read.
  const std::string_view className = Layouts::Instance().Components().NameOf(type);
  Fail(fmt::format("the node for \"{}\" has no {}", name, className.empty() ? type.name() : className));
}

Node* Binder::FindOne(std::string_view name, const std::type_info& type, bool required) const {
  // An attribute named like the field replaces the whole search: none of the fallbacks below is
  // tried for it.
  const Attribute* renamed = Source().Find(name);
  std::vector<Node*> nodes =
      renamed != nullptr ? builder_.FindAround(index_, renamed->text) : builder_.FindBelow(index_, name, false);
  if (nodes.empty() && renamed == nullptr) {
    const std::string_view className = Layouts::Instance().Components().NameOf(type);
    if (!className.empty()) nodes = builder_.FindAround(index_, className);
    // Only required fields get this last, wider search. An optional one stays unbound rather than
    // take a node that belongs to another component.
    if (nodes.empty() && required) nodes = builder_.FindBelow(index_, name, true);
  }
  // Two matches are an error even for an optional field, as there is no rule for picking one.
  if (nodes.size() > 1) Fail(fmt::format("{} nodes answer to the field \"{}\"", nodes.size(), name));
  // An optional field may be absent, but one that an attribute names must exist, so a misspelt
  // name does not pass unnoticed.
  if (nodes.empty() && (required || renamed != nullptr)) Fail(fmt::format("no node for the field \"{}\"", name));
  return nodes.empty() ? nullptr : nodes.front();
}

std::vector<Node*> Binder::FindAll(std::string_view name, size_t count) const {
  std::vector<Node*> nodes;
  // The attribute may list several names. Nodes are taken in the order of the list, and a name
  // written twice contributes its nodes twice, which counts towards `count`.
  if (std::vector<std::string> others; Source().Read(name, others)) {
    for (const std::string& other : others) {
      const std::vector<Node*> found = builder_.FindAround(index_, other);
      if (found.empty()) Fail(fmt::format("no node \"{}\" for the field \"{}\"", other, name));
      nodes.insert(nodes.end(), found.begin(), found.end());
    }
  } else {
    nodes = builder_.FindBelow(index_, name, false);
    // The wider search runs only when the first finds nothing; the two results are never merged.
    // If one node is found nearby and two more lie inside other components, the field gets one.
    if (nodes.empty()) nodes = builder_.FindBelow(index_, name, true);
  }
  if (nodes.empty()) Fail(fmt::format("no node for the field \"{}\"", name));
  if (count != kAnyCount && nodes.size() != count) {
    Fail(fmt::format("the field \"{}\" needs {} nodes, not {}", name, count, nodes.size()));
  }
  return nodes;
}

void Binder::Field(std::string_view name, Template& field) {
  const Element& element = Source();
  // A template written inside the element wins over an attribute of the same name, whose path is
  // then not even looked up.
  if (const auto inside = element.templates.find(name); inside != element.templates.end()) {
    field = Template(inside->second);
  } else if (const Attribute* path = element.Find(name)) {
    field = LoadNamed(element, path->text);
  } else {
    Fail(fmt::format("no template for the field \"{}\"", name));
  }
}

void Binder::Field(std::string_view name, std::vector<Template>& fields) {
  std::vector<std::string> paths;
  if (!Source().Read(name, paths)) Fail(fmt::format("no templates for the field \"{}\"", name));
  // Appends in the order of the list, so templates already in `fields` stay in front.
  for (const std::string& path : paths) fields.push_back(LoadNamed(Source(), path));
}

bool Binder::Property(std::string_view name, bool& value) { return Source().Read(name, value); }
bool Binder::Property(std::string_view name, int& value) { return Source().Read(name, value); }
bool Binder::Property(std::string_view name, float& value) { return Source().Read(name, value); }
bool Binder::Property(std::string_view name, std::string& value) { return Source().Read(name, value); }
bool Binder::Property(std::string_view name, Vec2& value) { return Source().Read(name, value); }
bool Binder::Property(std::string_view name, Color& value) { return Source().Read(name, value); }
bool Binder::Property(std::string_view name, std::vector<float>& values) { return Source().Read(name, values); }
bool Binder::Property(std::string_view name, std::vector<std::string>& values) { return Source().Read(name, values); }

int Binder::FindChoice(std::string_view name, std::initializer_list<std::string_view> words) const {
  return Source().ReadChoice(name, words);
}

void Binder::Offer(std::string_view name, std::function<void(const ActionValue&)> handler) {
  builder_.Offer(index_, component_, name, std::move(handler));
}

// Without an `arg` attribute `action.arg` stays as it was; if that is empty, `Invoke` passes 0.
// The action is handed on by reference to be filled later, so it must stay where it is until
// binding is complete.
void Binder::Connect(std::string_view attribute, Action& action) {
  if (int arg = 0; Property("arg", arg)) action.arg = arg;
  if (const Attribute* handler = Source().Find(attribute)) builder_.Request(index_, handler->text, action);
}

}  // namespace Engine
