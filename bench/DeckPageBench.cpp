#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "cards/CollectionJourney.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Painter.h"

namespace {

using namespace Testing;
using namespace Vask;

/// The deck page of a player who owns every card.
class FullCollection : public CollectionJourney {
 public:
  FullCollection() {
    SetUp();
    Enter({});
    for (const GeneralEntity& general : Data().g_generalExcel) Me().AddCardDeck(general.id, general.id % 40);
    Redraw();
    Frame();
  }

  static void Redraw() { Page().UpdateCardDeckList(); }
  static RecyclingList& List() { return *Page().GetNode().GetInChildren<RecyclingList>(); }
  /// A tick and its picture; answers the milliseconds they took.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    Tick();
    Painter::Instance().DrawFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  void TestBody() override {}
};

/// The limit is 5 ms.
void DeckPageRedraw(benchmark::State& state) {
  FullCollection page;
  for (auto _ : state) page.Redraw();
}

/// From the top, at so many pixels a frame, through faces that have never been drawn. The limit is 10 ms.
void DeckPageScrollFrame(benchmark::State& state) {
  FullCollection page;
  std::vector<double> frames;
  for (auto _ : state) {
    page.List().SetOffset(page.List().Offset() + static_cast<float>(state.range(0)));
    frames.push_back(page.Frame());
    state.SetIterationTime(frames.back() / 1000);
  }
  std::sort(frames.begin(), frames.end());
  state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100);
}

BENCHMARK(DeckPageRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(DeckPageScrollFrame)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace
