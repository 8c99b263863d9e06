#pragma once

#include <memory>

namespace Vask {

/// Ends every `RunSingleton`, so that the next game in this process starts afresh. Call it while no scene exists.
void ResetRunSingletons();

/// Has `reset` called by the next `ResetRunSingletons`.
void OnRunSingletonReset(void (*reset)());

/// The base of a plain object that is made on first use and lasts for the whole run. Main thread only.
template <class T>
class RunSingleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      OnRunSingletonReset([] { instance_.reset(); });
    }
    return *instance_;
  }

  RunSingleton(const RunSingleton&) = delete;
  RunSingleton& operator=(const RunSingleton&) = delete;

 protected:
  RunSingleton() = default;
  ~RunSingleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace Vask
