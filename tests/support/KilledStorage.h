#pragma once

#include <limits>
#include <memory>

#include "engine/device/Storage.h"

namespace Testing {

/// Stands for the game's storage in front of the data folder's, and counts the calls that change the folder: a write,
/// a removal, a rename, setting aside and keeping a copy. From the one numbered `killedAt` on (the first is 1) it does
/// none of them, as if the game had been killed just before it, and answers as if each had been done; what is read
/// comes from the folder as it is.
class KilledStorage : public Engine::Storage {
 public:
  static constexpr int kNever = std::numeric_limits<int>::max();

  /// `steps` counts the calls, and outlives the game.
  KilledStorage(Engine::Storage& folder, int killedAt, std::shared_ptr<int> steps);

  /// For `App::Options::storage`.
  static auto Factory(int killedAt, std::shared_ptr<int> steps) {
    return [=](Engine::Storage& folder) -> std::unique_ptr<Engine::Storage> {
      return std::make_unique<KilledStorage>(folder, killedAt, steps);
    };
  }

  bool Exists(std::string_view name) const override { return folder_.Exists(name); }
  std::optional<std::string> Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view bytes) override;
  bool Flush() override;
  void Remove(std::string_view name) override;
  bool Rename(std::string_view from, std::string_view to) override;
  void SetAside(std::string_view name) override;
  bool KeepCopy(std::string_view name) override;

 private:
  /// Counts a step, and answers whether it is still done.
  bool Lives();
  /// Passes on what the folder reported, as the game listens to this one.
  bool Relay(bool result);

  Engine::Storage& folder_;
  int killedAt_;
  std::shared_ptr<int> steps_;
};

}  // namespace Testing
