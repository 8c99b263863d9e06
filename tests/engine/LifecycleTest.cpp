/*
 * Checks when component callbacks, delayed calls, tweens, routines and scene changes happen, and
 * what ends them. Witness writes its callbacks to the shared journal, which a test empties with
 * TakeJournal between steps so that each comparison covers one step only. Counter counts calls
 * made through timers, tweens and coroutines. Time advances only through Tick and TickSeconds, at
 * 60 ticks a second, so the expected counts are exact.
 */
#include <thread>

#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives each test, so the fixture's constructor clears it.
std::vector<std::string> journal;

/// Writes every callback it gets into the journal.
class Witness : public Component, public SceneInstance<Witness> {
 public:
  // Optional hooks that let a test act from inside a callback. They run after the callback is
  // noted, so whatever they cause comes later in the journal.
  std::function<void()> inStep;
  std::function<void()> inEnable;

  void Note(std::string_view what) const { journal.push_back(GetNode().Name() + " " + std::string(what)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override {
    Note("enable");
    if (inEnable) inEnable();
  }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFixedStep() override {
    Note("step");
    if (inStep) inStep();
  }
};

/// Has no steps, and counts what it is asked to do.
class Counter : public Component {
 public:
  int calls = 0;
  int others = 0;

  void Call() { ++calls; }
  void Other() { ++others; }
  // Calls first and waits afterwards, so the first call needs no wait. The function is taken by
  // value because the coroutine frame then owns it across each suspension.
  Routine Repeat(float seconds, std::function<void()> each) {
    while (true) {
      each();
      co_await Seconds(seconds);
    }
  }
  Routine CallAfter(float seconds) {
    co_await Seconds(seconds);
    Call();
  }
};

class LifecycleTest : public Testing::EngineTest {
 protected:
  LifecycleTest() {
    Register<Witness>("Witness");
    Register<Counter>("Counter");
    journal.clear();
  }
  // Returns the entries and leaves the journal empty in one step.
  static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
  Counter& MakeCounter() { return *Build(R"(<Counter/>)").Get<Counter>(); }
};

TEST_F(LifecycleTest, CallbacksComeInPhasesAndInLayoutOrder) {
  Build(R"(<Witness name="a"><Witness name="hidden" active="false"/><Witness name="b"/></Witness>)");
  // A hidden node gets no callback at all until it is first shown, not even create.
  EXPECT_THAT(TakeJournal(), ElementsAre("a create", "a enable", "b create", "b enable"));
  Tick();
  EXPECT_THAT(TakeJournal(), ElementsAre("a start", "b start", "a step", "b step", "a frame", "b frame"));

  Find("hidden").SetActive(true);
  Find("b").SetActive(false);
  Find("b").SetActive(true);
  // Showing "b" again enables it without a second create, and the next tick brings it no second
  // start.
  EXPECT_THAT(TakeJournal(), ElementsAre("hidden create", "hidden enable", "b enable"));
  Tick();
  // The newly shown node takes its place by layout order, between "a" and "b", rather than at the
  // end.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("hidden start", "a step", "hidden step", "b step", "a frame", "hidden frame", "b frame"));

  Find("a").SetActive(false);
  Tick();
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, ANodeShownFromACallbackIsReadyBeforeTheRestOfTheNodeBeingShown) {
  Build(R"(<Node>
             <Witness name="a" active="false"><Witness name="a1"/><Witness name="a2"/></Witness>
             <Witness name="b" active="false"><Witness name="b1"/><Witness name="b2"/><Witness name="b3"/></Witness>
             <Witness name="c" active="false"/>
           </Node>)");
  // The hooks can be set while the nodes are hidden, since the component exists before its create
  // callback runs.
  Find("a").Get<Witness>()->inEnable = [] { Find("b").SetActive(true); };
  Find("b").Get<Witness>()->inEnable = [] {
    Find("c").SetActive(true);
    Find("a2").SetActive(false);
  };
  // On a thread of its own the list of the components to touch starts empty, and so grows, and moves, while the
  // callbacks of a node that is half done add to it.
  std::thread([] { Find("a").SetActive(true); }).join();
  // "b" and its children finish inside the enable of "a", before "a1" has its turn. "a2" is hidden
  // by then and so never appears.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("a create", "a enable", "b create", "b enable", "c create", "c enable", "b1 create",
                          "b1 enable", "b2 create", "b2 enable", "b3 create", "b3 enable", "a1 create", "a1 enable"));
}

TEST_F(LifecycleTest, NothingThatANodeOwnedFiresAfterItDestroyedItself) {
  using Destroy = std::function<void()>;
  // Each entry arranges for the destroy function to run from a different kind of callback, so the
  // node goes while that kind is being processed.
  const std::map<std::string, std::function<void(Witness&, Counter&, Destroy)>> places{
      {"step", [](Witness& witness, Counter&, Destroy destroy) { witness.inStep = destroy; }},
      {"call", [](Witness&, Counter& counter, Destroy destroy) { counter.CallLater(0.1f, destroy); }},
      {"tween", [](Witness&, Counter& counter, Destroy destroy) { counter.Animate().Wait(0.1f).Then(destroy); }},
      {"routine", [](Witness&, Counter& counter, Destroy destroy) {
         // Repeat calls at once when the routine starts, before the noise below is set up. The
         // flag skips that first call, and the node is destroyed on the second, 0.1 seconds later.
         counter.StartRoutine(counter.Repeat(0.1f, [destroy, first = true]() mutable {
           if (!std::exchange(first, false)) destroy();
         }));
       }}};

  for (const auto& [place, arrange] : places) {
    SCOPED_TRACE(place);
    const Ref<Node> node = &Build(R"(<Witness name="a" component="Counter"><Witness name="child"/></Witness>)");
    Counter& counter = *node->Get<Counter>();
    const auto noise = [] { journal.emplace_back("noise"); };
    Event<> event;
    // The reference turns false at once, but the destroy callbacks come after this function has
    // returned, which is why they survive the clearing of the journal. Raising the event then
    // shows that the subscription ended with its owner.
    arrange(*node->Get<Witness>(), counter, [&] {
      node->Destroy();
      EXPECT_FALSE(node);
      journal.clear();
      event.Raise();
    });
    event.Subscribe(&counter, noise);
    // Due at the same time as the arranged destruction but added after it, so it must be dropped
    // although its moment has come.
    counter.CallLater(0.1f, noise);
    counter.StartRoutine(counter.Repeat(0, noise));
    counter.Animate().Then(noise).Repeat(Tween::kForever);

    TickSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a destroy", "child destroy"));
    // Using a reference to a destroyed node throws instead of reaching freed memory.
    EXPECT_THROW(node->Name(), std::logic_error);
  }
}

TEST_F(LifecycleTest, DelayedCallsKeepTimeAndAreCancelledByMethod) {
  Counter& counter = MakeCounter();
  counter.CallLater(1.0f, &Counter::Call);
  counter.CallRepeating(0.5f, 0.1f, &Counter::Other);
  Tick(59);
  EXPECT_EQ(counter.calls, 0);
  Tick();
  EXPECT_EQ(counter.calls, 1);
  // Calls fall at 0.5, 0.6, 0.7, 0.8, 0.9 and 1.0 seconds, which makes six.
  EXPECT_EQ(counter.others, 6);

  counter.CallLater(0.1f, &Counter::Call);
  // Cancelling goes by method, so the pending Call stays.
  counter.CancelCall(&Counter::Other);
  EXPECT_TRUE(counter.IsCallPending(&Counter::Call));
  TickSeconds(1);
  EXPECT_EQ(counter.calls, 2);
  EXPECT_EQ(counter.others, 6);
}

TEST_F(LifecycleTest, HidingEndsRoutinesButNotCallsOrTweens) {
  Counter& counter = MakeCounter();
  counter.StartRoutine(counter.Repeat(0.1f, [&] { counter.Other(); }));
  EXPECT_EQ(counter.others, 1) << "a routine runs up to its first wait at once";
  counter.SetActive(false);
  // Started while hidden, this routine does not even make its first call, and showing the
  // component later revives neither routine.
  counter.StartRoutine(counter.Repeat(0.1f, [&] { counter.Other(); }));
  counter.CallLater(0.1f, &Counter::Call);
  counter.Animate().Wait(0.1f).Then([&] { counter.Call(); });
  TickSeconds(0.5f);
  counter.SetActive(true);
  TickSeconds(0.5f);
  EXPECT_EQ(counter.others, 1);
  // The delayed call and the tween each ran once while the component was hidden.
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(LifecycleTest, RoutinesWaitTheirTimeAndCanStopThemselves) {
  Counter& counter = MakeCounter();
  counter.StartRoutine(counter.CallAfter(1));
  Tick(59);
  EXPECT_EQ(counter.calls, 0);
  Tick();
  EXPECT_EQ(counter.calls, 1);

  counter.StartRoutine(counter.Repeat(0, [&] {
    // The routine stops itself while it is running: the current pass still finishes and counts,
    // and the wait that follows never resumes.
    counter.StopRoutines();
    counter.Call();
  }));
  Tick(5);
  EXPECT_EQ(counter.calls, 2);
}

TEST_F(LifecycleTest, ASceneChangesAtTheEndOfTheTickUnlessHeldBack) {
  AddAsset("Scenes/First.xml", R"(<Scene><Witness name="old"/><Counter name="kept"/></Scene>)");
  AddAsset("Scenes/Second.xml", R"(<Scene/>)");
  LoadScene("First");
  const Ref<Node> kept = &Find("kept");
  Scenes& scenes = Scenes::Instance();
  Scenes::KeepAcrossScenes(*kept);

  scenes.LoadHeldBack("Second");
  Tick(3);
  // Loading goes no further than this while held back, however many ticks pass.
  EXPECT_EQ(scenes.Progress(), Scenes::kReadyProgress);
  scenes.AllowActivation();
  // Permission alone changes nothing until the next tick, in which the old scene still gets its
  // step and frame before it is destroyed.
  EXPECT_NE(Witness::Instance(), nullptr);
  TakeJournal();
  Tick();
  EXPECT_THAT(TakeJournal(), ElementsAre("old step", "old frame", "old destroy"));
  EXPECT_EQ(scenes.CurrentName(), "Second");
  EXPECT_EQ(Witness::Instance(), nullptr);
  EXPECT_TRUE(kept && kept->IsActive());
}

}  // namespace
}  // namespace Engine
