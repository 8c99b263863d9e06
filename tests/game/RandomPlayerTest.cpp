#include <cstdlib>
#include <map>
#include <set>

#include <fmt/format.h>

#include "core/TableLoader.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "game/FlakyLink.h"
#include "lobby/LobbyUI.h"
#include "support/Accounts.h"
#include "support/Journey.h"

// CI plays a short share. For a long run:
//   FIRST_SEED=100 SEEDS=60 MINUTES=10 build/bin/game_tests --gtest_filter='*RandomPlayer*'
namespace Testing {
namespace {

using namespace Engine;
using App::NodeView;

constexpr int kTicksPerMinute = 3600;
constexpr int kLanguages = 5;

int Setting(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text != nullptr ? std::atoi(text) : fallback;
}

AccountSeed Veteran(Random& random) {
  AccountSeed seed{.nation = random.Range(0, 5),
                   .level = random.Range(1, 21),
                   .gold = 30000,
                   .silver = 900000,
                   .tickets = 200,
                   .highStage = random.Range(0, 501),
                   .rankPoints = random.Range(0, 3000)};
  seed.tokens.fill(500);
  for (int general = 1; general <= 252; general += random.Range(1, 6)) {
    seed.cards.push_back({general, random.Range(7, 21), random.Range(0, 3000), random.Range(0, 3)});
  }
  return seed;
}

/// Plays without a plan, favouring the controls that it has tried least. The seed also decides the language, whether it
/// is a newcomer and whether its link fails.
class RandomPlayer : public Journey, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StartGame();
    TableLoader::ChangeLocalize(static_cast<Vask::LanguageType>(GetParam() % kLanguages));
    if (GetParam() % 3 != 0) RememberGuest(SeedAccount(ServerOf(GetPilot().GetGame()), Veteran(random_)));
  }

  void StartGame() {
    link_.reset();
    Restart();
    link_.emplace(Devices().http, random_);
    link_->faultsInAHundred_ = faultsInAHundred_;
  }

  void MendTheLink() { link_->faultsInAHundred_ = faultsInAHundred_ = 0; }

  void Wait(int ticks) {
    Tick(ticks);
    ticksPlayed_ += ticks;
    if (HasQuit()) StartGame();
  }

  Vec2 Anywhere() { return {random_.Range(0.0f, kCanvasSize.x), random_.Range(0.0f, kCanvasSize.y)}; }

  void Act() {
    const int roll = random_.Range(0, 100);
    if (roll < 74) {
      TapAControl();
    } else if (roll < 79) {
      TapAt(Anywhere());
    } else if (roll < 88) {
      const Vec2 from = Anywhere();
      Drag(from, Anywhere());
    } else if (roll < 91) {
      Input::Instance().Wheel(Anywhere(), random_.Range(-20.0f, 20.0f));
    } else if (roll < 99) {
      Back();
    } else {
      StepAway();
    }
    // Often too soon for a reply or an animation, now and then long enough for a battle to move on.
    constexpr std::array kPauses{0, 0, 1, 2, 10, 20, 30, 40, 70, 200};
    Wait(kPauses[random_.Range(0, static_cast<int>(kPauses.size()))]);
  }

  void TapAControl() {
    std::optional<NodeView> choice;
    float total = 0;
    for (NodeView& view : App::ViewScreen()) {
      NoteFlaws(view);
      if (!view.control || !view.control->reachable) continue;
      const float weight = 1 / std::pow(1.0f + static_cast<float>(taps_[NameOf(view)]), 2.0f);
      total += weight;
      if (random_.Range(0.0f, total) <= weight) choice = std::move(view);
    }
    if (!choice) return;
    ++taps_[NameOf(*choice)];
    TapAt(choice->rect.Center());
    if (Input::Instance().FocusRect()) Retype(fmt::format("Ann{}", random_.Range(0, 100)));
  }

  void Retype(std::string text) {
    for (int erased = random_.Range(0, 40); erased > 0; --erased) Input::Instance().Key(EditKey::Backspace);
    Type(std::move(text));
  }

  static std::string NameOf(const NodeView& view) { return view.control->tap.empty() ? view.path : view.control->tap; }

  void StepAway() {
    GetPilot().GetGame().SetPaused(true);
    Devices().Clock().Advance(std::chrono::seconds(1 << random_.Range(0, 22)));
    GetPilot().GetGame().SetPaused(false);
  }

  // A garbled reply may rightly show an absurd number or an id without a text.
  void NoteFlaws(const NodeView& view) {
    if (!view.missingPicture.empty()) flaws_.insert(view.path + " lacks " + view.missingPicture);
    if (wasFlaky_) return;
    if (view.cut || view.text == "none") flaws_.insert(fmt::format("{} shows \"{}\"", view.path, *view.text));
  }

  static bool IsHome() {
    if (Scene() == "SceneTitle") return CanTap("TitleUI::OnGuestButton") || CanTap("TitleUI::OnLoginButton");
    return Scene() == "SceneLobby" && Vask::LobbyUI::Instance()->TopPopupUI() == nullptr &&
           CanTap("LobbyUI::OnSubMenu");
  }

  /// As a lost player would: by the back key, and by trying what is there.
  bool FindsTheWayHome() {
    for (const int64_t limit = ticksPlayed_ + 20 * kTicksPerMinute; ticksPlayed_ < limit; Wait(45)) {
      if (IsHome()) return true;
      random_.Range(0, 2) == 0 ? Back() : TapAControl();
    }
    return false;
  }

  Random random_{GetParam()};
  const bool wasFlaky_ = GetParam() % 2 == 1;
  int faultsInAHundred_ = wasFlaky_ ? 6 : 0;
  std::optional<FlakyLink> link_;
  std::map<std::string, int> taps_;
  std::set<std::string> flaws_;
  int64_t ticksPlayed_ = 0;
};

TEST_P(RandomPlayer, IsNeverStranded) {
  const int64_t ticks = Setting("MINUTES", 4) * kTicksPerMinute;
  while (ticksPlayed_ < ticks) Act();
  MendTheLink();
  if (!FindsTheWayHome()) {
    Shot(fmt::format("Stranded{}", GetParam()));
    TickUntil(IsHome, 0);  // fails with a list of what is on the screen
  }
  EXPECT_THAT(flaws_, testing::IsEmpty());
  Log::Info("{} different controls were within reach", taps_.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer,
                         testing::Range(Setting("FIRST_SEED", 0), Setting("FIRST_SEED", 0) + Setting("SEEDS", 10)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
