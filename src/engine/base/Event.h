#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

/// A handler that belongs to an object and does nothing once that is destroyed:
/// `{this, &ShopUI::OnBuy}` or `{this, [this](int choice) { ... }}`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Object* owner, std::function<void(Args...)> handler) : owner_(owner), handler_(std::move(handler)) {}
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : owner_(owner), handler_([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return owner_ && handler_; }
  const Object* Owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto handler = handler_;  // it may overwrite this callback while it runs
    handler(std::forward<Args>(args)...);
  }

 private:
  Ref<const Object> owner_;
  std::function<void(Args...)> handler_;
};

/// Handlers that are called in the order they subscribed. A subscription ends with its owner.
template <class... Args>
class Event {
 public:
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    Unsubscribe(nullptr);
    handlers_.emplace_back(owner, std::move(handler));
  }
  void Unsubscribe(const Object* owner) {
    std::erase_if(handlers_, [owner](const auto& handler) { return handler.Owner() == owner; });
  }
  void Clear() { handlers_.clear(); }

  /// Calls those that are subscribed at this moment, whatever they do to the event meanwhile.
  void Raise(Args... args) const {
    for (const auto& handler : std::vector(handlers_)) handler(args...);
  }

 private:
  std::vector<Callback<Args...>> handlers_;
};

}  // namespace Engine
