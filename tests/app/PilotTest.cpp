/*
 * Drives a running game with the pilot's text commands, then checks both the JSON answers and what
 * reached the game. The first fixture loads a small scene whose Desk component records the
 * arguments of its taps, and a test reads that record after the commands are served. Commands that
 * give input only queue it, so a tick has to follow before Desk can show an effect. The second
 * fixture plays practice battles to their end and compares their answers, to learn when one battle
 * repeats another.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/pilot/PilotCommands.h"
#include "battle/BattleMainMgr.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Scenes.h"
#include "support/Journey.h"

namespace App {
namespace {

using namespace Engine;
using namespace testing;
using Json = nlohmann::json;

// The Blocker has the same rectangle as Covered and comes after it, so it takes the taps meant for
// that button. The twelve rows of 150 need 1800 of height in a scroll of 400, which leaves the
// last ones out of view.
constexpr const char* kScene = R"(
<Scene name="SceneDesk"><Canvas name="Canvas"><Node name="Desk" component="Desk" inset="0">
  <Button name="Pick" tap="OnPick" arg="3" size="200 100" left="10" top="20"/>
  <Button name="Covered" tap="OnPick" arg="4" size="200 100" left="300" top="20"/>
  <Blocker size="200 100" left="300" top="20"/>
  <Button name="Quit" tap="OnQuit" size="200 100" left="600" top="20"/>
  <Button name="Break" tap="OnBreak" size="200 100" left="850" top="20"/>
  <Input name="Field" submit="OnPick" size="600 100" left="0" top="200"/>
  <Text name="Tight" text="far too many words for this" size="60 40"/>
  <Image name="Lost" picture="No/Such" size="50 50"/>
  <Text name="Hidden" text="hidden" active="false"/>
  <Text name="Faded" text="faded" alpha="0"/>
  <Scroll size="600 400" bottom="0">
    <Repeat count="12"><Button name="Row$i" tap="OnRow" arg="$i" height="150"/></Repeat>
  </Scroll>
</Node></Canvas></Scene>)";

/// The answer to the last of the commands.
Json Answer(Pilot& pilot, const std::string& lines) {
  // Earlier answers are dropped, so a refused command in the middle of a script goes unnoticed
  // here. Without any answer the parse throws on the empty string.
  std::istringstream commands(lines);
  std::stringstream answers;
  ServeCommands(pilot, commands, answers);
  std::string last;
  for (std::string line; std::getline(answers, line);) last = line;
  return Json::parse(last);
}

struct Desk : Component, SceneInstance<Desk> {
  void Bind(Binder& layout) override {
    layout.Tap("OnPick", &Desk::OnPick);
    // Rows write to the same list as Pick but keep their own bound name, by which a journey can
    // ask for them.
    layout.Tap("OnRow", &Desk::OnPick);
    layout.Tap("OnQuit", &Desk::OnQuit);
    layout.Tap("OnBreak", &Desk::OnBreak);
  }
  void OnPause() override { ++pauses; }
  void OnPick(int arg) { picks.push_back(arg); }
  void OnQuit() { Runtime::Instance().Quit(); }
  void OnBreak() { throw std::runtime_error("broken"); }

  std::vector<int> picks;
  int pauses = 0;
};

class PilotTest : public Testing::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Layouts::Instance().Components().Add<Desk>("Desk");
    Devices().assets.Override("Scenes/SceneDesk.xml", kScene);
    Scenes::Instance().Load("SceneDesk");
    Tick();
  }

  Json Say(const std::string& lines) { return Answer(GetPilot(), lines); }

  /// Null when the tree does not list it.
  Json Listed(const std::string& name) {
    // The slash makes the name match the whole last part of the path, and the first such node
    // wins.
    const Json tree = Say("tree");
    for (const Json& node : tree.at("nodes")) {
      if (node.at("path").get<std::string>().ends_with("/" + name)) return node;
    }
    return nullptr;
  }
};

TEST_F(PilotTest, TheTreeTellsWhatIsOnScreen) {
  EXPECT_EQ(Say("tree")["scene"], "SceneDesk");
  EXPECT_EQ(Listed("Pick"), R"({"path": "Canvas/Desk/Pick", "rect": [10, 20, 200, 100], "tap": "Desk::OnPick",
                                "arg": 3, "reachable": true})"_json);
  EXPECT_EQ(Listed("Covered")["reachable"], false);
  EXPECT_FALSE(Listed("Quit").contains("arg"));
  EXPECT_EQ(Listed("Tight")["cut"], true);
  EXPECT_EQ(Listed("Lost")["missing"], true);
  // One is inactive, one has no opacity, and Row11 starts 11 * 150 = 1650 down its list, far below
  // the scroll's window.
  for (const char* unseen : {"Hidden", "Faded", "Row11"}) EXPECT_EQ(Listed(unseen), nullptr) << unseen;
}

TEST_F(PilotTest, InputArrivesWithTheNextTick) {
  // No tick follows, so both taps are still waiting when the list is checked. The second one lands
  // at 400, within Covered and its Blocker, and must not add a 4 later.
  Say("tap 100 50\r\ntap 400 50");
  EXPECT_THAT(Desk::Instance()->picks, IsEmpty());
  // The press starts on Pick but is released at 900, outside it, so the single 3 comes from the
  // earlier tap.
  Say("press 100 50\nmove 100 900\nrelease 100 900\ntick 1");
  EXPECT_THAT(Desk::Instance()->picks, ElementsAre(3));

  Say("tap 100 250\ntype 관우  Yu\ntick 1");
  EXPECT_TRUE(ShowsText("관우  Yu"));
  // The tap at 700 hits Quit, and the quit has to cut the billion ticks short, or the test would
  // hardly end.
  EXPECT_EQ(Say("tap 700 50\ntick 1000000000"), R"({"ok": true, "quit": true})"_json);
}

TEST_F(PilotTest, InTheBackgroundOnlyTheWallClockMoves) {
  const auto ticks = Time::Ticks();
  const auto time = WallClock::Instance().Now();
  // The wall clock counts 600 + 60 ticks, at 60 a second 11 seconds or 11000 ms, while game time
  // gets only the 60 after the resume.
  Say("pause\ntick 600\nresume\ntick 60");
  EXPECT_EQ(Desk::Instance()->pauses, 1);
  EXPECT_EQ(Time::Ticks() - ticks, 60);
  EXPECT_NEAR((WallClock::Instance().Now() - time).count(), 11000, 1);
}

TEST_F(PilotTest, AWrongCommandIsRefusedButAFailureOfTheGameEndsTheRun) {
  const auto ticks = Time::Ticks();
  for (const char* line : {"\n", "fly", "\xFF", "tick", "tick -1", "tick 1x", "tick 1 2", "tick 99999999999999999999",
                           "tap 1", "tap nan 1", "type", "shot", "shot /no/such/folder/a.png", "battle"}) {
    const Json answer = Say(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
  EXPECT_EQ(Time::Ticks(), ticks);
  // Finite numbers far off the canvas and text that is not UTF-8 are accepted, and the tree must
  // still come out as valid JSON.
  EXPECT_EQ(Say("tap 1e30 -1e30\ntype \xFF\ntick 1\ntree")["ok"], true);
  // The exception from OnBreak passes through ServeCommands instead of becoming an error answer.
  EXPECT_THROW(Say("tap 900 50\ntick 1"), std::runtime_error);
}

TEST_F(PilotTest, AShotIsAPngOfHalfTheCanvas) {
  const std::string file = DataDir() / "a shot.png";
  ASSERT_EQ(Say("shot " + file)["ok"], true);
  // In a PNG, bytes 12 to 23 hold the IHDR tag, then width and height with the high byte first:
  // 0x021C is 540 and 0x03C0 is 960. The explicit length keeps the zero bytes in the comparison.
  EXPECT_EQ(Testing::ReadFile(file).substr(12, 12), std::string_view("IHDR\0\0\x02\x1C\0\0\x03\xC0", 12));
}

TEST_F(PilotTest, AJourneyScrollsToItsControlOrSaysWhatItSees) {
  // Row11 has to be scrolled into view first, and Row0 then needs the way back.
  Tap("Desk::OnRow", 11);
  TapNode("Row0");
  EXPECT_THAT(Desk::Instance()->picks, ElementsAre(11, 0));

  const float top = View("Row2").rect.min.y;
  Drag({540, 1850}, {540, 1650});
  Tick(30);
  EXPECT_NEAR(View("Row2").rect.min.y, top - 200, 30);

  EXPECT_THAT([this] { Tap("Desk::OnPick", 4); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("covered"), HasSubstr("tap  Desk::OnPick(3)"))));
}

class PilotSeedTest : public Testing::Journey {
 protected:
  /// What `battle` answers now and then in a practice battle that the pilot starts, in which the player summons
  /// until the battle is given up.
  std::vector<Json> PlayPractice() {
    std::vector<Json> moments;
    Answer(GetPilot(), "start practice");
    TickUntil([] { return Vask::BattleMainMgr::Instance()->bStart_; });
    for (int summon = 0; summon < 8; ++summon) {
      Tap("BattleUI::OnBuildUnitTurret");
      Tick(120);
      moments.push_back(Answer(GetPilot(), "battle"));
    }
    // Guards the comparisons: battles without units or enemies could be equal for no good reason.
    EXPECT_THAT(moments.back().dump(), AllOf(HasSubstr(R"("units":[{)"), HasSubstr(R"("enemies":[{)")));
    Vask::BattleMainMgr::Instance()->GameOver(false);
    // The next practice battle is started from this state, so the end has to be on screen first.
    TickUntilShown("GameOverUI");
    return moments;
  }
};

TEST_F(PilotSeedTest, EachBattleIsAnotherUnlessTheSeedIsFixed) {
  const std::vector<Json> first = PlayPractice();
  const std::vector<Json> second = PlayPractice();
  // The third starts, as the second did, after a battle's end.
  EXPECT_NE(PlayPractice(), second);
  EXPECT_NE(second, first);

  options_.seed = 7;
  Restart();
  const std::vector<Json> seeded = PlayPractice();
  // The first seeded battle follows a restart and the second follows a battle, yet they match, so
  // the seed must hold for every battle and not just the first of a run.
  EXPECT_EQ(PlayPractice(), seeded);
  EXPECT_NE(seeded, second);
}

}  // namespace
}  // namespace App
