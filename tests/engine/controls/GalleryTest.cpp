/*
 * Builds each gallery fixture as a live screen, puts text into its input field, then visits the
 * tree to check that active nodes have no cut text, no missing image and no control too small to
 * touch. The picture is saved from that same state.
 */
#include "engine/controls/ControlTest.h"
#include "engine/draw/Image.h"
#include "engine/draw/Localisation.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Text.h"
#include "engine/input/Control.h"

namespace Engine {
namespace {

constexpr float kSmallestTarget = 80;

class GalleryTest : public ControlTest, public testing::WithParamInterface<std::string> {};

void ExpectFinished(const Node& node) {
  if (!node.IsActive()) return;
  const auto* text = node.Get<Text>();
  const auto* image = node.Get<Image>();
  EXPECT_FALSE(text != nullptr && text->IsCut()) << node.Path();
  EXPECT_FALSE(image != nullptr && image->IsMissing()) << node.Path();
  // The shorter side decides, so a control of 300 by 60 fails however wide it is.
  EXPECT_FALSE(node.Get<Control>() != nullptr && std::min(node.Size().x, node.Size().y) < kSmallestTarget)
      << node.Path();
}

// Leaves its picture in the build folder, for whoever works on the theme.
TEST_P(GalleryTest, ShowsEveryPieceWhole) {
  Localisation::Instance().SetTranslator([](int id) { return id == 1 ? "Your name" : "Your mailbox is empty."; });
  Open(Testing::ReadFile(Testing::FixtureDir() / "Gallery" / (GetParam() + ".xml")));
  // Typing goes to the field that has the focus, so this tap has to come first.
  TapAt(Find("input").CanvasRect().Center());
  Input::Instance().Type("Liu Bei ");
  // Stays uncommitted, so the checks and the picture include a composition in progress.
  Input::Instance().Compose("유비");
  Tick();

  Root().Visit(ExpectFinished);
  EXPECT_TRUE(Painter::Instance().SaveScreenshot(Testing::ProgramDir() / ".." / ("Gallery" + GetParam() + ".png")));
}

// The parameter names both the fixture and the test, and gtest takes only letters, digits and
// underscores in test names.
INSTANTIATE_TEST_SUITE_P(Theme, GalleryTest, testing::Values("Page", "Dialog"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Engine
