#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Color.h"
#include "engine/layout/Action.h"
#include "engine/layout/Template.h"
#include "engine/scene/Node.h"

namespace Engine {

class TemplateBuilder;
struct Attribute;
struct Element;

/// Connects one component to its layout, inside `Component::Bind`. What does not bind throws `LayoutError`.
///
/// A field is the node of that name below the component's own (or that node itself). Nodes inside another `component`
/// come second. A field of a game class that no node is named for takes the nearest node named after the class,
/// anywhere in the layout. An attribute of the field's name, `lobby_="SomeNode"`, names another node to take, anywhere.
class Binder {
 public:
  Binder(TemplateBuilder& builder, int index, Component& component)
      : builder_(builder), index_(index), component_(component) {}

  /// `T` is `Node` or a component of the node.
  template <class T>
  void Field(std::string_view name, Ref<T>& field) {
    field = Part<T>(name, *FindOne(name, typeid(T), true));
  }
  /// The same for a field that some layouts leave out.
  template <class T>
  void OptionalField(std::string_view name, Ref<T>& field) {
    if (Node* node = FindOne(name, typeid(T), false)) field = Part<T>(name, *node);
  }
  /// All nodes of that name, in layout order: exactly as many as the array holds.
  template <class T, size_t N>
  void Field(std::string_view name, std::array<Ref<T>, N>& fields) {
    const std::vector<Node*> nodes = FindAll(name, N);
    for (size_t i = 0; i < N; ++i) fields[i] = Part<T>(name, *nodes[i]);
  }
  /// All nodes of that name: one or more.
  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& fields) {
    for (Node* node : FindAll(name, kAnyCount)) fields.push_back(Part<T>(name, *node));
  }
  /// The resource path in the attribute of that name, or a `<Template name="...">` directly inside the element.
  void Field(std::string_view name, Template& field);
  void Field(std::string_view name, std::vector<Template>& fields);

  /// Reads an attribute of the component's element. Without it the value stays, and the answer is false.
  bool Property(std::string_view name, bool& value);
  bool Property(std::string_view name, int& value);
  bool Property(std::string_view name, float& value);
  bool Property(std::string_view name, std::string& value);
  /// "x y", or one number for both.
  bool Property(std::string_view name, Vec2& value);
  /// "#RRGGBB", "#RRGGBBAA" or a colour of the theme.
  bool Property(std::string_view name, Color& value);
  /// Lists are separated by spaces.
  bool Property(std::string_view name, std::vector<float>& values);
  bool Property(std::string_view name, std::vector<std::string>& values);
  /// One of several words, which stand in the order of the enumeration's values.
  template <class Enum>
  bool Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) {
    const int index = FindChoice(name, words);
    if (index >= 0) value = static_cast<Enum>(index);
    return index >= 0;
  }

  /// Offers a handler to the controls below the component, and to any other as `tap="Class::Handler"`.
  template <class T>
  void Tap(std::string_view name, void (T::*method)()) {
    Offer(name, [self = static_cast<T*>(&component_), method](const ActionValue&) { (self->*method)(); });
  }
  /// An `int` or enumeration is the control's `arg`, a `bool` a toggle's state, a `float` a slider's value and a
  /// string a field's text.
  template <class T, class Parameter>
  void Tap(std::string_view name, void (T::*method)(Parameter)) {
    Offer(name, [self = static_cast<T*>(&component_), method](const ActionValue& value) {
      (self->*method)(Pick<std::remove_cvref_t<Parameter>>(value));
    });
  }
  /// For controls: fills `action` with the handler that the attribute names, once all components are bound.
  void Connect(std::string_view attribute, Action& action);

  /// The component's element, for one that reads more than plain attributes.
  const Element& Source() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  static constexpr size_t kAnyCount = 0;

  template <class T>
  T* Part(std::string_view name, Node& node) const {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      T* part = node.Get<T>();
      if (part == nullptr) FailWithoutPart(name, typeid(T));
      return part;
    }
  }
  template <class T>
  static T Pick(const ActionValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value.on;
    } else if constexpr (std::is_same_v<T, float>) {
      return value.value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<T>(value.arg);
    } else {
      return value.text;
    }
  }

  Node* FindOne(std::string_view name, const std::type_info& type, bool required) const;
  std::vector<Node*> FindAll(std::string_view name, size_t count) const;
  int FindChoice(std::string_view name, std::initializer_list<std::string_view> words) const;
  void Offer(std::string_view name, std::function<void(const ActionValue&)> handler);
  [[noreturn]] void FailWithoutPart(std::string_view name, const std::type_info& type) const;

  TemplateBuilder& builder_;
  int index_;
  Component& component_;
};

}  // namespace Engine
