#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"
#include "platform/Devices.h"
#include "support/Paths.h"

namespace Testing {

/// Where the wall clock of a test starts: Monday, 2027-01-04 09:00 UTC.
inline constexpr Engine::WallClock::Instant kStartTime =
    std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(9);

/// A running engine with the game's components and no scene yet, on headless devices: the shipped assets, an empty
/// data folder, and a wall clock that moves with the ticks.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Lets layouts name a component of the test's own.
  template <class T>
  void Register(const std::string& name) {
    Engine::Layouts::Instance().Components().Add<T>(name);
  }
  /// Adds a file to the assets, or stands in for a shipped one: `AddAsset("Test/Row.xml", "<Node/>")`.
  void AddAsset(std::string file, std::string bytes);

  /// Makes the nodes of a layout, given as text, below the scene's root.
  Engine::Node& Build(std::string layout);
  /// The same below a new canvas. Answers the layout's root.
  Engine::Node& BuildOnCanvas(std::string layout);
  /// Changes to the scene "Scenes/<name>.xml", which takes one tick.
  void LoadScene(std::string_view name);

  static Engine::Node& Root();
  /// The nearest node of that name in the scene, hidden or not. Throws when there is none.
  static Engine::Node& Find(std::string_view name);
  template <class T>
  static T& Find(std::string_view name) {
    T* component = Find(name).Get<T>();
    if (component == nullptr) throw std::runtime_error("the node " + std::string(name) + " has no such component");
    return *component;
  }

  /// Like the pilot's, a tick first waits for the HTTP transfers and TCP connects under way.
  void Tick(int64_t count = 1);
  void TickSeconds(float seconds) { Tick(Engine::Time::TicksFor(seconds)); }

  /// Ends the engine and the shared state, and starts anew on the same devices and data folder.
  void Restart();

  Platform::HeadlessDevices& Devices() { return devices_; }
  const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

 private:
  void Stop();
  Engine::Node& Instantiate(std::string layout, Engine::Node& parent);

  TempDir dataDir_;
  Platform::HeadlessDevices devices_;
  std::optional<Engine::Runtime> runtime_;
  int layoutCount_ = 0;
};

}  // namespace Testing
