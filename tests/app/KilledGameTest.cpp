#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/files/LocalFiles.h"
#include "core/net/JsonObject.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "platform/files/FolderStorage.h"
#include "server/GameServer.h"
#include "server/rules/Cards.h"
#include "server/rules/Mailbox.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/Process.h"

// The whole game, killed at moments that a seed chooses, and started again on the same data folder.
namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace testing;
using Vask::JsonObject;

/// Ends a step when the game has been killed in the midst of it.
struct Killed {};

/// A `pilot`, played through its commands, until it is killed.
class PilotProgram {
 public:
  PilotProgram(const fs::path& dataDir, sys_seconds now) {
    program_.emplace("pilot", std::vector<std::string>{"--data-dir", dataDir, "--now", fmt::format("{:%FT%TZ}", now)},
                     dataDir.parent_path() / "log");
  }

  /// Kills it when it has taken so many more commands that move the game on, so long after the last was sent.
  void KillAfter(int commands, microseconds delay) {
    commandsLeft_ = commands;
    delay_ = delay;
  }

  JsonObject Ask(const std::string& command) {
    program_->WriteLine(command);
    // Only a command that moves the game on can be cut short by the kill.
    if (command != "tree" && command != "battle" && commandsLeft_ && (*commandsLeft_)-- == 0) {
      std::this_thread::sleep_for(delay_);
      program_->Kill();
      throw Killed{};
    }
    JsonObject answer(program_->ReadLine());
    if (!answer.Bool("ok")) throw std::runtime_error(command + ": " + answer.String("error"));
    return answer;
  }

  void Tick(int ticks) {
    Ask(fmt::format("tick {}", ticks));
    ticks_ += ticks;
  }
  void Back() { Ask("back"); }
  std::string Scene() { return Ask("tree").String("scene"); }

  /// Taps the control once it is within reach.
  void Tap(std::string_view handler, int arg = -1) {
    TapFirst([&](const std::vector<JsonObject>&, const JsonObject& node) {
      return node.StringOr("tap") == handler && node.Bool("reachable") && (arg < 0 || node.IntOr("arg", -1) == arg);
    });
  }

  /// Taps the control that shows that text.
  void TapHolding(std::string_view handler, std::string_view text) {
    TapFirst([&](const std::vector<JsonObject>& nodes, const JsonObject& node) {
      if (node.StringOr("tap") != handler || !node.Bool("reachable")) return false;
      const std::vector<int> box = node.Ints("rect", 4);
      return std::ranges::any_of(nodes, [&](const JsonObject& other) {
        const std::vector<int> rect = other.Ints("rect", 4);
        const int x = rect[0] + rect[2] / 2;
        const int y = rect[1] + rect[3] / 2;
        return other.StringOr("text") == text && x >= box[0] && x < box[0] + box[2] && y >= box[1] &&
               y < box[1] + box[3];
      });
    });
  }

  /// Taps the nth of the controls that call it.
  void TapNth(std::string_view handler, int nth) {
    TapFirst([&](const std::vector<JsonObject>& nodes, const JsonObject& node) {
      const auto calls = [&](const JsonObject& other) {
        return other.StringOr("tap") == handler && other.Bool("reachable");
      };
      const auto it = std::ranges::find_if(nodes, [&](const JsonObject& other) { return &other == &node; });
      return calls(node) && std::count_if(nodes.begin(), it, calls) == nth;
    });
  }

  void TickUntilScene(std::string_view scene) {
    for (int waited = 0; Scene() != scene; waited += kStep, Tick(kStep)) {
      if (waited > kPatience) throw std::runtime_error(fmt::format("{} did not come", scene));
    }
  }

  /// How far its clock has moved.
  seconds Played() const { return seconds(ticks_ / 60 + 1); }

 private:
  using Match = std::function<bool(const std::vector<JsonObject>& nodes, const JsonObject& node)>;

  /// Taps the centre of the first node on the screen that matches, waiting until there is one.
  void TapFirst(const Match& matches) {
    for (int waited = 0; waited < kPatience; waited += kStep, Tick(kStep)) {
      const std::vector<JsonObject> nodes = Ask("tree").Objects("nodes");
      for (const JsonObject& node : nodes) {
        if (!matches(nodes, node)) continue;
        const std::vector<int> rect = node.Ints("rect", 4);
        Ask(fmt::format("tap {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
        Tick(kStep);
        return;
      }
    }
    throw std::runtime_error("what was to be tapped did not come within reach");
  }

  static constexpr int kStep = 10;
  static constexpr int kPatience = 1800;

  std::optional<Process> program_;
  std::optional<int> commandsLeft_;
  microseconds delay_{};
  int64_t ticks_ = 0;
};

constexpr int kTenGold = 1000010;
constexpr int kSeededMail = 120;
constexpr int kSeededGold = 100;
constexpr int kGoldAMail = 10;
constexpr int kTeams = 5;
constexpr const char* kNickName = "Survivor";
constexpr int kDeckPage = 2;
constexpr int kBattlePage = 3;
constexpr int kEditedSlot = 4;

struct Spare {
  int general;
  const char* name;
};
/// Not of the starter cards, which fill every team at first.
constexpr std::array<Spare, 2> kSpares{{{104, "Guan Yu"}, {106, "Ling Cao"}}};

/// What the data folder holds at the least, after the last step that was finished and perhaps the one under way.
struct Expected {
  int claims = 0;
  float music = 1;
  std::optional<float> musicUnderWay;
  int team = 0;
  std::optional<int> teamUnderWay;
  int missionProgress = 0;
  /// The spare general in the edited slot of each team; 0 while a starter stands there.
  std::array<int, kTeams> edited{};
  std::optional<int> editUnderWay;
};

/// The progress of the one account that plays, in the file named after it.
int MissionProgress(const fs::path& data) {
  int progress = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(data)) {
    const std::string name = file.path().filename().string();
    if (!name.starts_with("progress-") || !name.ends_with(".dat")) continue;
    for (const Vask::MyQuestData& quest : Vask::DecodeAchieve(ReadFile(file.path())).myAchieveQuestList_) {
      progress += quest.currentProgress_;
    }
  }
  return progress;
}

Server::Options ServerOptions(const fs::path& data, sys_seconds now) {
  return {.dataDir = data, .assets = AssetDir(), .clock = [now] { return Server::Moment{now}; }, .seed = 1};
}

void ClaimMail(PilotProgram& game, Expected& expected, const fs::path& /*data*/) {
  game.Tap("LobbyUI::OnMailButton");
  game.Tap("MailListItemSlotControl::OnGetButton");
  ++expected.claims;
  game.Back();
}

void SwitchMusic(PilotProgram& game, Expected& expected, const fs::path& /*data*/) {
  const float music = expected.music > 0 ? 0 : 1;
  expected.musicUnderWay = music;
  game.Tap("LobbyUI::OnSubMenu");
  game.Tap("SubMenuUI::OnSettingButton");
  game.Tap(music > 0 ? "SettingUI::OnBgmOff" : "SettingUI::OnBgmOn");
  game.Tap("SettingUI::OnCloseButton");
  expected.music = music;
}

void PlayPractice(PilotProgram& game, Expected& expected, const fs::path& data) {
  game.Ask("start practice");
  while (!game.Ask("battle").Bool("started")) game.Tick(60);
  game.Tap("BattleUI::OnSerrenderButton");
  game.Tap("PopupControlUI::OnConfirmButton");
  game.TickUntilScene("SceneLobby");
  expected.missionProgress = MissionProgress(data);
}

void ChooseTeam(PilotProgram& game, Expected& expected, const fs::path& /*data*/) {
  const int team = (expected.team + 1) % kTeams;
  expected.teamUnderWay = team;
  game.Tap("LobbyBattleUI::OnSelectedCardDeckTeamSlot", team);
  expected.team = team;
}

void EditDeck(PilotProgram& game, Expected& expected, const fs::path& /*data*/) {
  const Spare& spare = kSpares[expected.edited[expected.team] == kSpares[0].general ? 1 : 0];
  expected.editUnderWay = spare.general;
  game.Tap("NestedScrollManager::MenuClick", kDeckPage);
  game.TapHolding("CardDeckListItemSlotControl::OnSlotButton", spare.name);
  game.Tap("CardDeckInfoUI::OnUseButton");
  game.TapNth("CardDeckSmallSlotControl::OnSlotButton", kEditedSlot);
  expected.edited[expected.team] = spare.general;
  game.Tap("NestedScrollManager::MenuClick", kBattlePage);
}

constexpr std::array kSteps{ClaimMail, SwitchMusic, PlayPractice, ChooseTeam, EditDeck};

/// Then takes what it found, which the steps under way may have reached, as the start of the next round.
void ExpectNothingLost(const fs::path& data, const Guest& guest, Expected& expected, sys_seconds now) {
  for (const fs::directory_entry& file : fs::directory_iterator(data)) {
    EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("damaged")));
  }
  const nlohmann::json settings = nlohmann::json::parse(ReadFile(data / "settings.json"));
  // Under the built-in server's name once it has logged the key in.
  EXPECT_EQ(settings.value("UserID@built-in", settings.value("UserID", "")), guest.userId);
  EXPECT_EQ(settings.value("PlatformId@built-in", settings.value("PlatformId", "")), guest.platformId);
  const float music = settings.value("OptionBgm", 1.0f);
  EXPECT_THAT(music, AnyOf(expected.music, expected.musicUnderWay.value_or(-1)));
  const int missionProgress = MissionProgress(data);
  EXPECT_GE(missionProgress, expected.missionProgress);

  Server::GameServer server(ServerOptions(data, now));
  WithAccount(server, kNickName, [&](Server::Player& player) {
    const int claimed = kSeededMail - static_cast<int>(Server::MailOf(player).size());
    EXPECT_GE(claimed, expected.claims);
    EXPECT_EQ(player.Balance(Server::Currency::Gold), kSeededGold + kGoldAMail * claimed) << "paid once or not at all";
    EXPECT_THAT(player.team, AnyOf(expected.team, expected.teamUnderWay.value_or(-1)));
    std::array<int, kTeams> edited{};
    for (int team = 0; team < kTeams; ++team) {
      const Server::Deck deck = Server::DeckOf(player, team);
      EXPECT_EQ(std::set(deck.begin(), deck.end()).size(), deck.size()) << "five different generals";
      const bool spare = std::ranges::any_of(kSpares, [&](const Spare& s) { return s.general == deck[kEditedSlot]; });
      edited[team] = spare ? deck[kEditedSlot] : 0;
      const bool underWay = team == expected.team && expected.editUnderWay == edited[team];
      EXPECT_TRUE(edited[team] == expected.edited[team] || underWay) << "team " << team;
    }
    expected = {
        .claims = claimed, .music = music, .team = player.team, .missionProgress = missionProgress, .edited = edited};
  });
}

// A round starts the game, which logs in by itself, and plays the steps in turn. Each round aims its kill at the title
// or at one of the steps in turn, and the seed chooses how many commands into it the kill comes, and how long into the
// last one. A kill that comes after the end of its step falls into the next.
TEST(KilledGame, StartsAgainWithAllThatItHadFinished) {
  constexpr int kRounds = 36;
  constexpr int kAtTheTitle = -1;
  constexpr int kMostCommandsIntoAStep = 20;
  constexpr int kMostMicrosecondsIntoACommand = 3000;  // a tick of the lobby takes a few milliseconds
  const TempDir dir;
  const fs::path data = dir / "data";
  sys_seconds now = floor<seconds>(kStartTime);
  Guest guest;
  {
    Platform::FolderStorage storage(data);
    const Engine::Settings settings(storage);
    Server::GameServer server(ServerOptions(data, now));
    guest = SeedAccount(server, {.nickName = kNickName,
                                 .gold = kSeededGold,
                                 .cards = {{kSpares[0].general, 1, 1, 0}, {kSpares[1].general, 1, 1, 0}},
                                 .mail = std::vector(kSeededMail, kTenGold)});
    RememberGuest(guest);
  }
  Engine::Random random(7);
  Expected expected;
  for (int round = 0, step = 0; round < kRounds && !HasFailure(); ++round) {
    const int target = round % static_cast<int>(kSteps.size() + 1) + kAtTheTitle;
    PilotProgram game(data, now);
    const auto arm = [&] {
      game.KillAfter(random.Range(0, kMostCommandsIntoAStep),
                     microseconds(random.Range(0, kMostMicrosecondsIntoACommand)));
    };
    if (target == kAtTheTitle) arm();
    try {
      game.TickUntilScene("SceneLobby");
      for (bool armed = target == kAtTheTitle;; ++step) {
        const int kind = step % static_cast<int>(kSteps.size());
        if (kind == target && !std::exchange(armed, true)) arm();
        kSteps[kind](game, expected, data);
        expected.musicUnderWay.reset();
        expected.teamUnderWay.reset();
        expected.editUnderWay.reset();
      }
    } catch (const Killed&) {
    }
    now += game.Played();
    ExpectNothingLost(data, guest, expected, now);
  }
  EXPECT_GT(expected.claims, 0);
  EXPECT_GT(expected.missionProgress, 0);
  EXPECT_THAT(expected.edited, Contains(Ne(0)));
}

}  // namespace
}  // namespace Testing
