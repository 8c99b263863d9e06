#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Box.h"

namespace Engine {

struct ComponentType;

/// A fault in a layout file. Its text begins with the file and line.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An attribute of a layout, read once into every form that its text allows.
struct Attribute {
  std::string name;
  std::string text;
  /// Empty unless every word is a number.
  std::vector<float> numbers;
  std::optional<Color> color;
  /// One that nothing ever asks for is a mistake.
  mutable bool used = false;
};

/// What the attributes that every node has say.
struct NodeSetup {
  Box box;
  Vec2 position{};
  Vec2 scale{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;
  float alpha = 1;
  std::optional<int> order;
  bool active = true;
  bool clips = false;
  bool touchable = true;
  bool isCanvas = false;
};

/// A node of a layout file, with its styles, pieces, includes and repeats worked out.
struct Element {
  std::string tag;
  std::string name;
  /// "file:line".
  std::string origin;
  NodeSetup setup;
  /// Those that are left for its components.
  std::vector<Attribute> attributes;
  std::vector<const ComponentType*> components;
  std::vector<Element> children;
  /// The `<Template>` elements directly inside it, by name.
  std::map<std::string, std::shared_ptr<const Element>, std::less<>> templates;
  /// The `<Clip>` and `<Skin>` elements directly inside it, which are data for its animator and make no nodes.
  std::vector<Element> data;
  /// It names a `component`, whose fields are its own and are not offered first to those above.
  bool isScope = false;

  const Attribute* Find(std::string_view key) const {
    for (const Attribute& attribute : attributes) {
      if (attribute.name == key) {
        attribute.used = true;
        return &attribute;
      }
    }
    return nullptr;
  }

  /// Each leaves the value alone and answers false when there is no such attribute, and fails on one of another type.
  bool Read(std::string_view key, bool& value) const;
  bool Read(std::string_view key, int& value) const;
  bool Read(std::string_view key, float& value) const;
  bool Read(std::string_view key, std::string& value) const;
  bool Read(std::string_view key, Vec2& value) const;
  bool Read(std::string_view key, Color& value) const;
  bool Read(std::string_view key, std::vector<float>& values) const;
  bool Read(std::string_view key, std::vector<std::string>& values) const;
  /// The place of the attribute's text among the words; -1 without the attribute.
  int ReadChoice(std::string_view key, std::initializer_list<std::string_view> words) const;

  /// Fails on an attribute that nothing has asked for.
  void ExpectAllRead() const;
  [[noreturn]] void Fail(std::string_view message) const;
};

std::vector<std::string> SplitWords(std::string_view text);

}  // namespace Engine
