#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

/// Something that a `Ref` can point to and that callbacks can belong to. Main thread only.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return *stamp_ != birth_; }

 protected:
  void MarkDestroyed() { *stamp_ = birth_ + 1; }

 private:
  template <class>
  friend class Ref;

  // A counter that outlives the object: `birth_` while it lives, one more once it is marked, more once it is freed.
  uint32_t* stamp_;
  uint32_t birth_;
};

[[noreturn]] void FailOnDeadRef();

/// A pointer that does not own and becomes null when its target is destroyed. `T` may be incomplete.
/// A target that was only just marked can still be read through `->` until the tick ends; after that, and through an
/// empty reference, `->` throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (const Object* object = target) {
      stamp_ = object->stamp_;
      birth_ = object->birth_;
    }
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const { return stamp_ != nullptr && *stamp_ == birth_ ? target_ : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    if (stamp_ == nullptr || *stamp_ - birth_ > 1) FailOnDeadRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  const uint32_t* stamp_ = nullptr;
  uint32_t birth_ = 0;
};

}  // namespace Engine
