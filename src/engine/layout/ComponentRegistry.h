/*
 * Maps the names that layouts use to component classes, each with its type, its hooks and a
 * function that makes one. Lookup by name uses the map, while the way back from a type is a scan.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Engine {

struct ComponentType {
  std::string name;
  const std::type_info* type;
  uint8_t hooks;
  std::unique_ptr<Component> (*make)();
};

/// The component classes that layouts may name.
class ComponentRegistry {
 public:
  template <class T>
  void Add(const std::string& name) {
    types_[name] = {name, &typeid(T), HooksOf<T>(),
                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
  }

  // The pointer leads into a map entry, which later additions do not move, so resolved elements
  // can hold it.
  const ComponentType* Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &found->second;
  }

  /// Empty for a class that is not listed.
  std::string_view NameOf(const std::type_info& type) const {
    for (const auto& [name, known] : types_) {
      if (*known.type == type) return name;
    }
    return {};
  }

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace Engine
