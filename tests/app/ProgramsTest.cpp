#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/FolderStorage.h"
#include "support/Disks.h"
#include "support/Paths.h"

namespace App {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace Testing;

/// Runs the built programs as a user would, in a folder of the test's own.
class Programs : public Test {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string err;
  };

  Outcome Run(std::string_view command, std::string_view input = {}) {
    WriteFile(dir_ / "in", input);
    const int status =
        std::system(fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
                                "export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD/xdg\" && {} <in >out 2>err",
                                dir_.Path().string(), ProgramDir().string(), command)
                        .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "out"), ReadFile(dir_ / "err")};
  }

  /// A display of its own: xvfb-run's search for a free one races with every other test run that starts one at the
  /// same moment, and a loser runs on the winner's display, which may close under it. Each process starts its search
  /// at a number of its own.
  static std::string OnADisplay(std::string_view screen) {
    constexpr int kFirstDisplay = 100;
    constexpr int kDisplaysApart = 10;
    constexpr int kStarts = 400;
    return fmt::format("xvfb-run -a -n {} -s '-screen 0 {}'", kFirstDisplay + getpid() % kStarts * kDisplaysApart,
                       screen);
  }

  /// Makes a folder of the shipped assets with another first scene.
  void MakeAssets(std::string_view name, std::string_view firstScene) {
    fs::copy(AssetDir(), dir_ / name, fs::copy_options::recursive);
    WriteFile(dir_ / name / "Scenes/SceneLogo.xml", firstScene);
  }

  void ExpectFailure(std::string_view command, std::string_view cause) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, EXIT_FAILURE) << command;
    EXPECT_THAT(outcome.err, HasSubstr(cause)) << command;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  }

  Testing::TempDir dir_;
};

TEST_F(Programs, AFailureAtStartUpIsOneLineThatNamesItsCause) {
  MakeAssets("faulty", "<Scene>\n<Node component='Nobody'/>\n</Scene>");
  const Platform::FolderStorage inUse(dir_ / "busy");
  const std::pair<const char*, const char*> cases[] = {
      {"five-banners --nonsense", "--nonsense"},
      {"five-banners --now 2027-01-04T09:00:00Z", "--now"},
      {"five-banners --server ftp://host", "--server"},
      {"five-banners --log-level loud", "--log-level"},
      {"five-banners --assets nowhere", "nowhere"},
      {"five-banners --data-dir in/data", "in/data"},
      {"five-banners --data-dir busy", "another copy"},
      {"(trap '' XFSZ; ulimit -f 1; exec pilot --data-dir full)",
       "full/server.db"},  // as on a disk that is all but full
      {"XDG_RUNTIME_DIR=$PWD five-banners", "cannot open a window"},
      {"pilot --now yesterday", "--now"},
      {"pilot --seed 0", "--seed"},  // a battle's record takes it for none
      {"five-banners --seed 7", "--seed"},
      {"pilot --assets faulty --log-level warning", "SceneLogo.xml:2"},
  };
  for (const auto& [command, cause] : cases) ExpectFailure(command, cause);
}

TEST_F(Programs, ADataFolderThatCannotBeWrittenIsNamedInOneLine) {
  fs::create_directory(dir_ / "locked");
  fs::create_directory(dir_ / "filled");
  if (!ReadOnlyFolder::IsPossible()) GTEST_SKIP() << kCannotMount;
  {
    const ReadOnlyFolder locked(dir_ / "locked");
    ExpectFailure("pilot --data-dir locked", "locked: ");
  }
  if (!FullFileSystem::IsPossible()) GTEST_SKIP() << kCannotFill;
  const FullFileSystem filled(dir_ / "filled");
  ExpectFailure("pilot --data-dir filled", "filled/server.db");
}

// Above, without a display, the same failure shows no box and waits for nobody; on a desktop it says why in one.
TEST_F(Programs, ASecondCopyStartedFromTheDesktopSaysWhyInABox) {
  const Platform::FolderStorage inUse(dir_ / "busy");
  const Outcome outcome = Run(fmt::format("timeout 60 {} '{}' five-banners --data-dir busy", OnADisplay("800x600x24"),
                                          (FixtureDir() / "close_failure_box.sh").string()));
  // The status is xvfb-run's, which now and then fails to tidy up after itself.
  ASSERT_THAT(outcome.out, HasSubstr("a box")) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("the game ended with 1"));
  EXPECT_THAT(outcome.err, HasSubstr("another copy"));
}

TEST_F(Programs, HelpAndVersionStartNothing) {
  EXPECT_THAT(Run("five-banners --help"), FieldsAre(0, HasSubstr("--data-dir"), ""));
  EXPECT_THAT(Run("pilot --version"), FieldsAre(0, StartsWith("pilot 1."), ""));
  EXPECT_FALSE(fs::exists(dir_ / "xdg"));
}

TEST_F(Programs, ThePilotGivesTheSameAnswersTwiceAndEndsWithItsInput) {
  const auto fly = [this] { return Run("pilot --now 2027-01-04T09:00:00Z --log-level debug", "tick 150\ntree\nback"); };
  const Outcome first = fly();
  EXPECT_EQ(first.status, 0);
  EXPECT_THAT(first.out, MatchesRegex(R"((\{"ok":true.*\})"
                                      "\n){3}"));
  EXPECT_THAT(first.out, HasSubstr("secondCI_"));
  EXPECT_EQ(fly().out, first.out);
  EXPECT_TRUE(fs::is_directory(dir_ / "xdg/five-banners"));
}

TEST_F(Programs, TheGameTakesRealInputInAResizedWindowAndClosesCleanly) {
  MakeAssets("assets", R"(<Scene><Canvas name="Canvas">
                            <Image picture="Logo/FiveBanners"/><Text text="Five Banners" bottom="200"/>
                            <Button name="Corner" size="120 120" left="0" top="0"/>
                          </Canvas></Scene>)");
  const Outcome outcome = Run(fmt::format("timeout 120 {} '{}' five-banners assets .", OnADisplay("1280x800x24"),
                                          (FixtureDir() / "drive_window.sh").string()));
  EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr("405x720"));
}

}  // namespace
}  // namespace App
