#include <benchmark/benchmark.h>

#include "engine/draw/Painter.h"
#include "engine/scene/Scenes.h"
#include "support/LobbyJourney.h"

namespace {

/// A new account in the lobby.
struct Visitor : Testing::LobbyJourney {
  Visitor() { SetUp(); }
  void TestBody() override {}

  /// Tears the lobby down and builds it again, runs its entry and draws its first frame.
  void ComeBack() {
    ReturnFromBattle();
    Engine::Painter::Instance().DrawFrame();
  }
};

/// The budget is 150 ms.
void BuildLobbyScene(benchmark::State& state) {
  Visitor visitor;
  for (auto _ : state) visitor.ComeBack();
}
BENCHMARK(BuildLobbyScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
