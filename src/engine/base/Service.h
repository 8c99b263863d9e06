#pragma once

namespace Engine {

[[noreturn]] void FailWithoutRuntime();

/// A part of the running engine that is reached from anywhere, as in `Settings::Instance()`.
/// The `Runtime` owns them all.
template <class T>
class Service {
 public:
  static T& Instance() {
    if (instance_ == nullptr) FailWithoutRuntime();
    return static_cast<T&>(*instance_);
  }
  static bool Exists() { return instance_ != nullptr; }

  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

 protected:
  Service() { instance_ = this; }
  ~Service() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline Service* instance_ = nullptr;
};

}  // namespace Engine
