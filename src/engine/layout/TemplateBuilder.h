#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/Action.h"
#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

namespace Engine {

/// One instantiation of a layout: makes the nodes, binds their components, connects the controls and only then wakes
/// them. Nodes are known by their index in layout order.
class TemplateBuilder {
 public:
  Node& Build(const Element& root, Node& parent, bool mayShow);

  const Element& ElementAt(int index) const { return *entries_[index].element; }

  /// Those of that name at or below a node. `nested` also looks inside other components' nodes.
  std::vector<Node*> FindBelow(int index, std::string_view name, bool nested) const;
  /// Those of that name below the nearest node, going upwards from this one, that has any.
  std::vector<Node*> FindAround(int index, std::string_view name) const;

  void Offer(int index, Component& component, std::string_view name, std::function<void(const ActionValue&)> handler);
  void Request(int index, std::string_view handlerName, Action& action);

 private:
  struct Entry {
    Node* node;
    const Element* element;
    int parent;
    /// One past the last node below it.
    int end;
  };
  struct Handler {
    int index;
    Component* component;
    std::string name;
    std::function<void(const ActionValue&)> call;
  };
  struct Connection {
    int index;
    std::string_view handlerName;
    Action* action;
  };

  void MakeNodes(const Element& element, Node& parent, int parentIndex);
  static void SetUp(Node& node, const NodeSetup& setup);
  void BindComponents(int index);
  void Connect(const Connection& connection) const;
  bool Contains(int outer, int inner) const { return outer <= inner && inner < entries_[outer].end; }

  std::vector<Entry> entries_;
  std::vector<Handler> handlers_;
  std::vector<Connection> connections_;
};

}  // namespace Engine
