/*
 * Runs the loading screen and the asset manager frame by frame and checks what a player would see
 * and how long it takes. GoTo puts the loading scene in front of the named one, and the tests tick
 * until the scene's name changes. TickUntil returns the number of ticks it needed, which serves as
 * the measure of time.
 */
#include "core/FrameTest.h"
#include "core/boot/LoadingScene.h"
#include "core/ui/ScreenHelpers.h"

namespace Vask {
namespace {

using Boot = Testing::FrameTest;

TEST_F(Boot, TheLoadingSceneShowsATipAndHoldsTheNextUntilItsBarIsFull) {
  const std::string next = Scene();
  LoadingScene::GoTo(next);
  Tick(12);
  std::vector<std::string> tips;
  // Any of the fifteen tips may come up, so the shown one is looked for among them all.
  for (int id = 30001; id <= 30015; ++id) tips.push_back(LocalText(id));
  EXPECT_THAT(tips, testing::Contains(TextOf("tipText_")));
  EXPECT_THAT(TextOf("loadingText_"), testing::MatchesRegex(R"([1-9][0-9]\.[0-9]%)"));
  ExpectSoundScreen();
  Shot("Loading");

  std::string lastShown;
  const int ticks = TickUntil([&] {
    // The text is noted only while the loading scene is up, so lastShown ends as the one from its
    // final frame.
    if (Scene() != next) lastShown = TextOf("loadingText_");
    return Scene() == next;
  });
  EXPECT_EQ(lastShown, "100.0%");
  // The 12 ticks from before count too, so the whole wait is 58 to 66 ticks.
  EXPECT_NEAR(12 + ticks, 62, 4);
}

TEST_F(Boot, TheLoadingBarLeavesTheSpinnerInSight) {
  LoadingScene::GoTo(Scene());
  Tick(12);
  const Engine::Rect spinner = The<LoadingScript>().GetNode().CanvasRect();
  const Engine::Rect screen{{0, 0}, Engine::kCanvasSize};
  // A rectangle equal to its own intersection with the screen lies wholly inside it.
  EXPECT_EQ(spinner.Intersection(screen), spinner);
  for (const char* drawnLater : {"progressBar", "loadingText_", "tipText_"}) {
    SCOPED_TRACE(drawnLater);
    EXPECT_TRUE(spinner.Intersection(Root().Find(drawnLater)->CanvasRect()).IsEmpty());
  }
}

TEST_F(Boot, AssetsCanAlsoBeDeliveredOverSeveralFrames) {
  EnterScene({}, "<AssetManager/>");
  AssetManager& assets = *AssetManager::Instance();
  // Bootstrap has already run in SetUp, so the info is emptied to show that LoadData fills it
  // again.
  Data().systemInfo_g = {};
  assets.LoadData();
  EXPECT_FALSE(assets.bJsonLoad_[0]);
  Tick();
  EXPECT_TRUE(assets.bJsonLoad_[0] && assets.bJsonLoad_[1]);
  EXPECT_NE(Data().systemInfo_g.LoginApi, "");

  const auto download = [&] {
    assets.DownloadTable("Scenes");
    return TickUntil([&] { return assets.DownloadProgress() == 1; });
  };
  EXPECT_GT(download(), 1);
  // The table is already there, so progress stands at 1 before the first tick; after BundleDelete
  // the download takes several frames again.
  EXPECT_EQ(download(), 0);
  assets.BundleDelete("Scenes");
  EXPECT_GT(download(), 1);
}

}  // namespace
}  // namespace Vask
