/*
 * Builds live nodes from a resolved element tree. MakeNodes first creates the whole tree and lists
 * it in entries_ in depth-first order, so that binding can find nodes by name wherever they stand.
 * Binding the components then collects the handlers they offer and the actions they request, and
 * Connect joins these once all are known. The entries, handlers and connections belong to a single
 * build, so a builder is used once.
 */
#include "engine/layout/TemplateBuilder.h"

#include <fmt/format.h>

#include "engine/layout/Binder.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Stage.h"

namespace Engine {

Node& TemplateBuilder::Build(const Element& root, Node& parent, bool mayShow) {
  constexpr size_t kUsualNodeCount = 16;
  entries_.reserve(kUsualNodeCount);
  MakeNodes(root, parent, -1);
  Node& node = *entries_.front().node;
  try {
    for (int index = 0; index < std::ssize(entries_); ++index) BindComponents(index);
    for (const Connection& connection : connections_) Connect(connection);
  } catch (...) {
    node.Destroy();
    throw;
  }
  // RefreshActive waits until everything is bound, and a hidden build leaves the root inactive
  // whatever the layout says.
  node.activeSelf_ = node.activeSelf_ && mayShow;
  node.RefreshActive();
  return node;
}

void TemplateBuilder::MakeNodes(const Element& element, Node& parent, int parentIndex) {
  auto made = std::make_unique<Node>(element.name.empty() ? element.tag : element.name);
  SetUp(*made, element.setup);
  Node& node = parent.Adopt(std::move(made));
  if (node.isCanvas_) Stage::Instance().canvases_.emplace_back(&node);
  for (const ComponentType* type : element.components) node.Attach(type->make(), type->hooks).className_ = type->name;

  const int index = static_cast<int>(entries_.size());
  entries_.push_back({&node, &element, parentIndex, 0});
  node.children_.reserve(element.children.size());
  for (const Element& child : element.children) MakeNodes(child, node, index);
  // The end is one past the last descendant. For a root (0) with children A (1) and B (3), where A
  // holds one child (2), A ends at 3 and the root at 4. The entry is reached by index because the
  // recursion may reallocate the vector.
  entries_[index].end = static_cast<int>(entries_.size());
}

void TemplateBuilder::SetUp(Node& node, const NodeSetup& setup) {
  node.box_ = setup.box;
  node.position_ = setup.position;
  node.scale_ = setup.scale;
  node.pivot_ = setup.pivot;
  node.rotation_ = setup.rotation;
  node.alpha_ = setup.alpha;
  node.order_ = setup.order;
  node.activeSelf_ = setup.active;
  node.clips_ = setup.clips;
  node.touchable_ = setup.touchable;
  node.isCanvas_ = setup.isCanvas;
}

void TemplateBuilder::BindComponents(int index) {
  const Element& element = ElementAt(index);
  for (size_t i = 0; i < element.components.size(); ++i) {
    Component& component = *entries_[index].node->components_[i];
    Binder binder(*this, index, component);
    component.Bind(binder);
  }
  // Checked after the last component has bound, since each of them may read attributes.
  element.ExpectAllRead();
}

// Searches the subtree, including the start itself. Unless nested is set, the inside of a scope
// below the start is skipped, though the scope's own node can still match.
std::vector<Node*> TemplateBuilder::FindBelow(int index, std::string_view name, bool nested) const {
  std::vector<Node*> found;
  for (int i = index; i < entries_[index].end;) {
    const Entry& entry = entries_[i];
    if (entry.element->name == name) found.push_back(entry.node);
    i = !nested && i != index && entry.element->isScope ? entry.end : i + 1;
  }
  return found;
}

// Climbs from the element to the root and stops at the first level with a match. At each level,
// names outside inner scopes win over those within.
std::vector<Node*> TemplateBuilder::FindAround(int index, std::string_view name) const {
  for (; index >= 0; index = entries_[index].parent) {
    for (const bool nested : {false, true}) {
      if (std::vector<Node*> found = FindBelow(index, name, nested); !found.empty()) return found;
    }
  }
  return {};
}

void TemplateBuilder::Offer(int index, Component& component, std::string_view name,
                            std::function<void(const ActionValue&)> handler) {
  handlers_.push_back({index, &component, std::string(name), std::move(handler)});
}

void TemplateBuilder::Request(int index, std::string_view handlerName, Action& action) {
  connections_.push_back({index, handlerName, &action});
}

void TemplateBuilder::Connect(const Connection& connection) const {
  std::string_view name = connection.handlerName;
  std::string_view className;
  if (const size_t colons = name.find("::"); colons != std::string_view::npos) {
    className = name.substr(0, colons);
    name.remove_prefix(colons + 2);
  }

  // Handlers stand in layout order, so the last one above the control is the nearest.
  const Handler* best = nullptr;
  for (const Handler& handler : handlers_) {
    if (handler.name != name || (!className.empty() && handler.component->ClassName() != className)) continue;
    // Without a class, only a handler above the control qualifies. With one, as in "Shop::Buy",
    // the first match elsewhere serves until one above the control replaces it.
    if (Contains(handler.index, connection.index) || (best == nullptr && !className.empty())) best = &handler;
  }
  if (best == nullptr) {
    ElementAt(connection.index).Fail(fmt::format("no component offers the handler \"{}\"", connection.handlerName));
  }
  connection.action->handler = {best->component, best->call};
  connection.action->label = fmt::format("{}::{}", best->component->ClassName(), name);
}

}  // namespace Engine
