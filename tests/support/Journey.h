#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "app/pilot/Pilot.h"
#include "app/pilot/ScreenView.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Testing {

/// The whole game under the pilot, played as a player would: it starts at the logo, on an empty data folder, at
/// `kStartTime`. A step that cannot be taken throws, which ends the test with a list of what was on the screen.
///
/// A `path` is the end of a node's path, in whole names: "titleText_" or "ShopUI/titleText_". Hidden nodes do not
/// count.
class Journey : public testing::Test {
 protected:
  Journey();
  void SetUp() override { Restart(); }

  /// Ends the game and starts it again with `options_`: on the same data folder, at the time it had reached.
  void Restart();

  void Tick(int64_t count = 1) { pilot_->Tick(count); }
  void TickSeconds(float seconds) { Tick(Engine::Time::TicksFor(seconds)); }
  /// The pause of a player who looks at what has come up before tapping on. Taps closer together than that are a run,
  /// which a screen that came up in its middle takes none of.
  void Look() { TickSeconds(Engine::Input::kTapRunPauseSeconds); }
  /// Ticks until the condition holds, and answers how many ticks that took.
  int TickUntil(const std::function<bool()>& condition, int limit = kPatience);
  void TickUntilScene(std::string_view name, int limit = kPatience);
  void TickUntilShown(std::string_view path, int limit = kPatience);

  // Each of these ends with the tick that delivers it.
  /// Taps the first reachable control that calls "Class::Handler". If none is reachable yet it waits a little, as for
  /// a dialog that is opening, and scrolls the control into view.
  void Tap(std::string_view handler, std::optional<int> arg = {});
  /// Taps the centre of a node. If that is a control, it waits and scrolls like `Tap`.
  void TapNode(std::string_view path);
  void TapAt(Engine::Vec2 pixel);
  /// Moves in a straight line and rests before it lets go, so that nothing is flung.
  void Drag(Engine::Vec2 from, Engine::Vec2 to);
  void Type(std::string text);
  void Back();

  /// From the logo or the title to the lobby, by taps, as a new guest of that nation.
  void JoinAsGuest(std::string nickname = "Newcomer", int nation = 0);
  /// The steps of that from the nation choice to the sending of the name.
  void CreateAccount(std::string nickname, int nation = 0);
  /// Cuts the logos short, if they are showing.
  void SkipToTitle();

  static std::string Scene();
  /// The first such node. Throws when there is none.
  static App::NodeView View(std::string_view path);
  static std::vector<App::NodeView> Views(std::string_view path);
  static bool IsShown(std::string_view path);
  static std::string TextOf(std::string_view path);
  /// Whether any text on the screen holds these words.
  static bool ShowsText(std::string_view words);
  static bool CanTap(std::string_view handler, std::optional<int> arg = {});
  bool HasQuit() { return pilot_->GetGame().IsQuitting(); }

  /// Expects no text that is cut or reads "none", and no missing picture.
  static void ExpectSoundScreen();
  /// Writes "<name>.png" if the environment variable SHOTS names a folder.
  static void Shot(std::string_view name);

  App::Pilot& GetPilot() { return *pilot_; }
  Platform::HeadlessDevices& Devices() { return pilot_->Devices(); }
  const std::filesystem::path& DataDir() const { return options_.dataDir; }

  static constexpr int kPatience = 1200;

  App::Options options_;

 private:
  void TapWhenReachable(std::string_view what, const std::function<bool(const App::NodeView&)>& matches);

  TempDir folder_;
  std::optional<App::Pilot> pilot_;
};

}  // namespace Testing
