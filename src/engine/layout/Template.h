#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace Engine {

struct Element;

/// A layout that has been read and can be turned into nodes any number of times. Cheap to copy.
class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<const Element> root) : root_(std::move(root)) {}

  /// The layout at a resource path. Throws `LayoutError` when it is missing or malformed.
  static Template Load(std::string_view path);
  /// The same, but empty when there is no such file.
  static Template Find(std::string_view path);

  explicit operator bool() const { return root_ != nullptr; }
  /// That of its root node.
  std::string_view Name() const;

  /// Makes its nodes as the last child of `parent`. Throws `LayoutError` for a name that does not bind.
  Node& Instantiate(Node& parent) const;
  /// The same with its root hidden, so that it can be set up before its `OnCreate` runs.
  Node& InstantiateHidden(Node& parent) const;
  /// The same, answering a component that its root must have.
  template <class T>
  T& Instantiate(Node& parent) const {
    T* component = Instantiate(parent).Get<T>();
    if (component == nullptr) FailWithoutComponent();
    return *component;
  }

 private:
  const Element& Root() const;
  [[noreturn]] void FailWithoutComponent() const;

  std::shared_ptr<const Element> root_;
};

}  // namespace Engine
