#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

namespace Vask {

/// The full name of a class, with dots: "Vask.SoundControl".
std::string DottedTypeName(const std::type_info& type);

}  // namespace Vask

/// The base of a component that exists once and outlives the scenes. When a later scene brings another, that one's
/// node is destroyed. A class that overrides `OnCreate` calls this one first and goes on unless `IsDestroyed()`.
template <class T>
class Singleton : public Engine::Component {
 public:
  /// The one that exists, else one on a new node.
  static T& Instance() {
    if (!instance_) instance_ = Engine::Stage::Instance().Root().GetInChildren<T>();
    if (!instance_) {
      instance_ = &Engine::Scenes::Instance().Root().AddChild(Vask::DottedTypeName(typeid(T))).template Add<T>();
    }
    return *instance_;
  }

  void OnCreate() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.Get() != self) {
      GetNode().Destroy();
      return;
    }
    instance_ = self;
    Engine::Scenes::KeepAcrossScenes(GetNode());
  }

 private:
  static inline Engine::Ref<T> instance_;
};
