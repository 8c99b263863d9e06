#include <benchmark/benchmark.h>

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/layout/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "platform/files/FolderStorage.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// The tests' headless engine, outside a test.
class Bench : public Testing::EngineTest {
 public:
  using EngineTest::AddAsset;
  using EngineTest::Build;
  using EngineTest::BuildOnCanvas;
  void TestBody() override {}
};

// Limit: 5 microseconds.
void FiveNodeTemplate(benchmark::State& state) {
  Bench bench;
  bench.AddAsset("Bench/Five.xml", R"(<Node name="unit">
      <Image name="frame" picture="Frame/Unit0" size="0.6"/>
      <Image name="face" picture="FaceIcon/ICon1" size="0.5" order="2"/>
      <Node name="stars" pos="0 -0.2"><Image name="star" picture="Icon/Star" color="gold" size="0.1"/></Node>
    </Node>)");
  const Template five = Template::Load("Bench/Five");
  Node& root = Scenes::Instance().Root();
  for ([[maybe_unused]] auto round : state) {
    five.Instantiate(root).Destroy();
    Stage::Instance().Sweep();
    Stage::Instance().StartNewComponents();
  }
}
BENCHMARK(FiveNodeTemplate)->Unit(benchmark::kMicrosecond);

// Limit: 20 microseconds.
void TickOverIdleNodes(benchmark::State& state) {
  Bench bench;
  const std::string half = R"(<Node><Repeat count="500">
      <Node><Repeat count="4"><Image picture="Icon/Star" size="1"/></Repeat></Node>
    </Repeat></Node>)";
  bench.Build(half);
  bench.BuildOnCanvas(half);
  Runtime::Instance().Tick();
  for ([[maybe_unused]] auto round : state) Runtime::Instance().Tick();
}
BENCHMARK(TickOverIdleNodes)->Unit(benchmark::kMicrosecond);

// Shown: a start reads the settings and a change writes them, beside a value nested as deep as the argument.
void SettingsBesideADeepValue(benchmark::State& state) {
  const auto depth = static_cast<size_t>(state.range(0));
  const Testing::TempDir folder;
  Platform::FolderStorage storage(folder.Path());
  const Storage::DeferralScope deferred(storage);  // the disk's time is not the reader's
  const std::string file = R"({"id": "precious", "later": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
  Log::SetLevel("error");  // each start warns of the value it drops
  for ([[maybe_unused]] auto round : state) {
    storage.Write(Settings::kFileName, file);
    Settings settings(storage);
    settings.SetInt("edited", 1);
  }
  Log::SetLevel("info");
}
BENCHMARK(SettingsBesideADeepValue)->Arg(40'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
