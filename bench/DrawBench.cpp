/*
 * Times whole frames of the engine's drawing: a thousand moving sprites beside the same load in
 * bare SDL, a scrolling grid of cards, and a first frame from nothing. Each benchmark sets up its
 * own headless game, changes the scene and has the painter draw it. The moving scenes draw one
 * frame before the loop, which keeps first-time work out of their figures.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "BareSprites.h"
#include "engine/Runtime.h"
#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Template.h"
#include "engine/scene/Scenes.h"
#include "platform/Devices.h"
#include "support/Paths.h"

namespace {

using namespace Engine;
using namespace Bench;

struct Game {
  Node& Build(std::string layout) {
    devices.assets.Override("Bench.xml", std::move(layout));
    return Template::Load("Bench").Instantiate(Scenes::Instance().Root());
  }

  // The order matters: the devices take the folder's path, and destruction in reverse keeps the
  // folder until the runtime and devices are gone.
  Testing::TempDir data;
  Platform::HeadlessDevices devices{Testing::AssetDir(), data.Path(), std::nullopt};
  Runtime runtime;
};

void ThousandSprites(benchmark::State& state) {
  Game game;
  std::vector<Node*> sprites;
  for (int i = 0; i < kSprites; ++i) {
    Node& node = Scenes::Instance().Root().AddChild("Sprite");
    // Doubled because the canvas has twice the screen's pixels: 96 there cover the 48 that the
    // yardstick draws.
    node.SetSize(Vec2(2 * kSpriteSide / kPixelsPerUnit));
    node.Add<Image>().SetPicture(PictureOf(i));
    sprites.push_back(&node);
  }
  Painter::Instance().DrawFrame();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kSprites; ++i) sprites[i]->SetPosition(PlaceOf(i, frame));
    game.runtime.Tick();
    Painter::Instance().DrawFrame();
  }
}
BENCHMARK(ThousandSprites)->Unit(benchmark::kMillisecond);

/// The yardstick: `ThousandSprites` may cost twice as much.
void ThousandSpritesInBareSdl(benchmark::State& state) {
  // Never ticked, but it must stand before the sprites, whose constructor takes the game's
  // pictures.
  Game game;
  BareSdlSprites sprites;
  for (auto _ : state) sprites.DrawFrame();
}
BENCHMARK(ThousandSpritesInBareSdl)->Unit(benchmark::kMillisecond);

constexpr std::string_view kCardList = R"(<Canvas>
  <Image picture="Background/Lobby" inset="0"/>
  <Image picture="Ui/Panel" inset="0 160">
    <Node inset="40" clip="true">
      <Grid name="cards" columns="4" gap="16" width="1000" top="0">
        <Repeat count="60">
          <Image picture="Frame/Back1" size="200 240">
            <Image picture="FaceIcon/ICon$n" size="176"/>
            <Image picture="Frame/Grade1"/>
            <Text text="General $n" fontSize="30" outline="3" bottom="10"/>
          </Image>
        </Repeat>
      </Grid>
    </Node>
  </Image>
</Canvas>)";

void ScrollingCards(benchmark::State& state) {
  Game game;
  Node& cards = *game.Build(std::string(kCardList)).Find("cards");
  Painter::Instance().DrawFrame();
  int frame = 0;
  for (auto _ : state) {
    // Moves 7 further each frame and wraps below 2000: frame 285 gives 1995, frame 286 gives 2.
    cards.SetPosition({0, ++frame * 7 % 2000});
    game.runtime.Tick();
    Painter::Instance().DrawFrame();
  }
}
BENCHMARK(ScrollingCards)->Unit(benchmark::kMillisecond);

void FirstFrameOfCards(benchmark::State& state) {
  for (auto _ : state) {
    // Made inside the loop, so starting the game, building the layout and tearing it down are
    // timed as well.
    Game game;
    game.Build(std::string(kCardList));
    Painter::Instance().DrawFrame();
  }
}
BENCHMARK(FirstFrameOfCards)->Unit(benchmark::kMillisecond);

}  // namespace
