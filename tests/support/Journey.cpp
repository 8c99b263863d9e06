/*
 * Plays the game through its screen: it looks up nodes and controls in App::ViewScreen, hands
 * presses, moves, wheel turns and text to Input, and ticks so that the game can respond. Taps by
 * handler or by path share TapWhenReachable, which waits and scrolls, and waits for a scene or a
 * node share TickUntil. A wait that runs out throws through GiveUp, with a list of what the screen
 * offers. The constructor only sets the options; Restart makes the pilot from them.
 */
#include "support/Journey.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace Testing {
using namespace Engine;
using App::NodeView;
namespace {

constexpr int kTicksToBecomeReachable = 240;
constexpr int kDragSteps = 8;
constexpr int kRestingTicks = 10;

// Matches whole names from the end of the path: "Row/Icon" fits "Canvas/Row/Icon" but not
// "Canvas/BigRow/Icon", because of the slash put before it.
bool IsAt(const NodeView& view, std::string_view path) {
  return view.path == path || view.path.ends_with(fmt::format("/{}", path));
}

// Without an argument, any control with that handler will do.
bool Calls(const NodeView& view, std::string_view handler, std::optional<int> arg) {
  return view.control && view.control->tap == handler && (!arg || view.control->arg == arg);
}

std::string Label(std::string_view handler, std::optional<int> arg) {
  return arg ? fmt::format("{}({})", handler, *arg) : std::string(handler);
}

// Lists the reachable controls, labelled with handler and argument as Tap takes them, and the
// texts on screen, so that a failed wait shows where the journey got stuck.
[[noreturn]] void GiveUp(std::string_view why) {
  std::string screen;
  for (const NodeView& view : App::ViewScreen()) {
    if (view.control && view.control->reachable) {
      screen += fmt::format("\n  tap  {} at {}", Label(view.control->tap, view.control->arg), view.path);
    }
    if (view.onScreen && view.text && !view.text->empty()) {
      screen += fmt::format("\n  text \"{}\" at {}", *view.text, view.path);
    }
  }
  throw std::runtime_error(fmt::format("{}. {} shows:{}", why, Scenes::Instance().CurrentName(), screen));
}

/// Turns the wheel over the list that masks the node, if that hides its centre.
void ScrollTowards(const NodeView& view) {
  const Vec2 centre = view.rect.Center();
  // An empty window counts as no mask, and then there is nothing to scroll.
  if (view.window.IsEmpty() || view.window.Contains(centre)) return;
  // For a window from 100 to 300 in y, a centre at 340 lies ahead and turns the wheel by -0.5, and
  // one at 60 by 0.5. Each call turns it once; the caller looks again after a tick.
  const bool liesAhead = centre.x >= view.window.max.x || centre.y >= view.window.max.y;
  Input::Instance().Wheel(view.window.Center(), liesAhead ? -0.5f : 0.5f);
}

}  // namespace

Journey::Journey() { options_ = {.dataDir = folder_ / "data", .assets = AssetDir(), .now = kStartTime}; }

void Journey::Restart() {
  // The clock is read while the old pilot still exists, so that the next run goes on from its time
  // instead of from kStartTime.
  if (pilot_) options_.now = WallClock::Instance().Now();
  pilot_.emplace(options_);
}

int Journey::TickUntil(const std::function<bool()>& condition, int limit) {
  int ticks = 0;
  // The condition is tested before each tick and once more after the last: a limit of 3 allows
  // four tests, and one that holds already answers 0 without a tick.
  for (; !condition(); ++ticks) {
    if (ticks == limit) GiveUp(fmt::format("What was awaited did not come in {} ticks", limit));
    Tick();
  }
  return ticks;
}

void Journey::TickUntilScene(std::string_view name, int limit) {
  TickUntil([name] { return Scene() == name; }, limit);
}

void Journey::TickUntilShown(std::string_view path, int limit) {
  TickUntil([path] { return IsShown(path); }, limit);
}

void Journey::Tap(std::string_view handler, std::optional<int> arg) {
  TapWhenReachable(Label(handler, arg), [=](const NodeView& view) { return Calls(view, handler, arg); });
}

void Journey::TapNode(std::string_view path) {
  TapWhenReachable(path, [path](const NodeView& view) { return IsAt(view, path); });
}

void Journey::TapWhenReachable(std::string_view what, const std::function<bool(const NodeView&)>& matches) {
  // A node without a control, which TapNode may name, need only be on screen.
  const auto isReachable = [](const NodeView& view) { return view.control ? view.control->reachable : view.onScreen; };
  std::vector<NodeView> views;
  for (int waited = 0; waited < kTicksToBecomeReachable; ++waited) {
    // The views are taken anew for each try, as a tick or a scroll may have moved them. The last
    // ones also decide the wording of the failure.
    views = App::ViewScreen();
    std::erase_if(views, std::not_fn(matches));
    if (const auto target = std::find_if(views.begin(), views.end(), isReachable); target != views.end()) {
      TapAt(target->rect.Center());
      return;
    }
    // Several nodes may match; the first reachable one is tapped, but only the first of all is
    // scrolled towards.
    if (!views.empty()) ScrollTowards(views.front());
    Tick();
  }
  GiveUp(fmt::format("{} is {}", what, views.empty() ? "not shown" : "shown but covered, disabled or out of view"));
}

void Journey::TapAt(Vec2 pixel) {
  Input::Instance().Press(pixel);
  Input::Instance().Release(pixel);
  Tick();
}

void Journey::Drag(Vec2 from, Vec2 to) {
  Input::Instance().Press(from);
  // A tick comes before each move, so the press is seen at its start. From 0 to 80 the pointer
  // goes to 10, 20 and so on up to 80, exactly the end.
  for (int step = 1; step <= kDragSteps; ++step) {
    Tick();
    Input::Instance().Move(Lerp(from, to, static_cast<float>(step) / kDragSteps));
  }
  // The pointer rests at the end before it lets go, so the release does not follow straight on a
  // move.
  Tick(kRestingTicks);
  Input::Instance().Release(to);
  Tick();
}

void Journey::Type(std::string text) {
  Input::Instance().Type(std::move(text));
  Tick();
}

void Journey::Back() {
  Input::Instance().Back();
  Tick();
}

// No waits are needed between the steps, since each tap waits for its own control.
void Journey::JoinAsGuest(std::string nickname, int nation) {
  SkipToTitle();
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  CreateAccount(std::move(nickname), nation);
  TickUntilScene("SceneLobby");
}

void Journey::CreateAccount(std::string nickname, int nation) {
  Tap("ChoiceNationUI::OnNationButton", nation);
  Tap("ChoiceNationUI::OnSelectNationButton");
  // Type names no field, so the input is tapped first.
  TapNode("nickNameInput_");
  Type(std::move(nickname));
  Tap("NicknameUI::OnConfirmButton");
}

void Journey::SkipToTitle() {
  // Only the logo is skipped; from another scene this waits for the title and gives up if it does
  // not come.
  if (Scene() == "SceneLogo") Scenes::Instance().Load("SceneTitle");
  TickUntilScene("SceneTitle");
}

std::string Journey::Scene() { return Scenes::Instance().CurrentName(); }

std::vector<NodeView> Journey::Views(std::string_view path) {
  std::vector<NodeView> views = App::ViewScreen();
  std::erase_if(views, [path](const NodeView& view) { return !IsAt(view, path); });
  return views;
}

// Takes the first match even if it is not on screen, and so does TextOf; IsShown asks for one that
// is.
NodeView Journey::View(std::string_view path) {
  std::vector<NodeView> views = Views(path);
  if (views.empty()) GiveUp(fmt::format("{} is not shown", path));
  return std::move(views.front());
}

bool Journey::IsShown(std::string_view path) {
  return std::ranges::any_of(Views(path), [](const NodeView& view) { return view.onScreen; });
}

std::string Journey::TextOf(std::string_view path) {
  const NodeView view = View(path);
  if (!view.text) GiveUp(fmt::format("{} is no text", view.path));
  return *view.text;
}

// The words must stand within the text of a single node.
bool Journey::ShowsText(std::string_view words) {
  return std::ranges::any_of(App::ViewScreen(), [words](const NodeView& view) {
    return view.onScreen && view.text && view.text->find(words) != std::string::npos;
  });
}

// Looks at the present screen only, without the waiting and scrolling of Tap.
bool Journey::CanTap(std::string_view handler, std::optional<int> arg) {
  return std::ranges::any_of(
      App::ViewScreen(), [=](const NodeView& view) { return Calls(view, handler, arg) && view.control->reachable; });
}

// These expectations do not end the test, so one call reports every fault of the screen.
void Journey::ExpectSoundScreen() {
  for (const NodeView& view : App::ViewScreen()) {
    EXPECT_FALSE(view.cut) << view.path << " cuts off \"" << view.text.value_or("") << '"';
    EXPECT_NE(view.text.value_or(""), "none") << view.path << " shows a text id that has no wording";
    EXPECT_EQ(view.missingPicture, "") << view.path << " shows a picture that is missing";
  }
}

void Journey::Shot(std::string_view name) {
  // Without SHOTS in the environment no picture is saved and nothing is checked.
  const char* folder = std::getenv("SHOTS");
  if (folder == nullptr) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(Painter::Instance().SaveScreenshot(fmt::format("{}/{}.png", folder, name)));
}

}  // namespace Testing
