/*
 * Drives FirebaseMgr and AppLovinMgr with scripted services that the layouts create by component
 * name. These keep the callbacks they are given or raise their signals at once, so a test decides
 * when, how often and from which thread an answer comes. A test reaches the manager through
 * Instance() and the scripted service through the manager's node.
 */
#include <thread>

#include "core/FrameTest.h"
#include "core/services/AdService.h"
#include "core/services/AppLovinMgr.h"
#include "core/services/FirebaseMgr.h"
#include "engine/base/Settings.h"

namespace Vask {
namespace {

using testing::ElementsAre;

// Keeps the callbacks without calling them, so a test can answer late, from another thread, or
// after the service was replaced.
struct ScriptedAnalytics : AnalyticsService {
  void CheckDependencies(std::function<void(std::string)> done) override { checked = std::move(done); }
  void Listen(std::function<void(std::string)> onToken, std::function<void(PushMessage)>) override {
    sendToken = std::move(onToken);
  }
  void LogEvent(std::string_view name, const std::vector<EventParameter>&) override { events.emplace_back(name); }
  void DeleteToken() override {}

  std::function<void(std::string)> checked;
  std::function<void(std::string)> sendToken;
  std::vector<std::string> events;
};

struct EmptyAds : AdService {
  void Initialize(std::string_view, std::string_view) override { initialized.Raise(); }
  void Load(std::string_view unitId) override { loads.emplace_back(unitId); }
  bool IsReady(std::string_view) const override { return false; }
  // IsReady is false, so no show may be started.
  void Show(std::string_view) override { FAIL(); }

  std::vector<std::string> loads;
};

/// Ready at once, and rewards each show twice over, as some services do.
struct GenerousAds : AdService {
  void Initialize(std::string_view, std::string_view) override { initialized.Raise(); }
  void Load(std::string_view) override {}
  bool IsReady(std::string_view) const override { return true; }
  void Show(std::string_view) override {
    rewardReceived.Raise(1, "reward");
    rewardReceived.Raise(1, "reward");
    hidden.Raise();
  }
};

class Services : public Testing::FrameTest {
 protected:
  // The type has to be registered before the layout that names it is read.
  ScriptedAnalytics& StartAnalytics() {
    Layouts::Instance().Components().Add<ScriptedAnalytics>("ScriptedAnalytics");
    EnterScene({}, R"(<Node component="FirebaseMgr ScriptedAnalytics"/>)");
    return *FirebaseMgr::Instance().GetNode().Get<ScriptedAnalytics>();
  }
  // The thread has ended before the frame runs, so that one frame can take over what the callback
  // left for it.
  void FromAnotherThread(const std::function<void(std::string)>& callback, const std::string& value) {
    std::jthread(callback, value).join();
    Tick();
  }
};

TEST_F(Services, EventsAreLoggedOnlyOnceTheServiceIsKnownToRun) {
  FirebaseMgr::Instance().LogEvent("Bare");
  EXPECT_EQ(FirebaseMgr::Instance().pushToken_, "0");
  // An empty problem means that the service runs. Early comes before the answer is taken up and is
  // not logged in either round.
  for (const std::string problem : {"Disabled", ""}) {
    ScriptedAnalytics& service = StartAnalytics();
    service.checked(problem);
    FirebaseMgr::Instance().LogEvent("Early");
    EnterScene();
    FirebaseMgr::Instance().LogEvent("Enter Lobby", {{"level", 3}});
    EXPECT_EQ(service.events, std::vector<std::string>(problem.empty() ? 1 : 0, "Enter Lobby"));
  }
}

TEST_F(Services, ATokenThatArrivesWhilePushIsOffIsKeptForALaterStart) {
  Settings::Instance().SetInt("IsPushEnable", 0);
  ScriptedAnalytics& service = StartAnalytics();
  FromAnotherThread(service.checked, "");
  // A copy, since the second start replaces the service that holds this callback.
  const auto sendToken = service.sendToken;
  FromAnotherThread(sendToken, "abc");
  EXPECT_EQ(FirebaseMgr::Instance().pushToken_, "0");

  Settings::Instance().SetInt("IsPushEnable", 1);
  ScriptedAnalytics& next = StartAnalytics();
  FromAnotherThread(next.checked, "");
  FromAnotherThread(sendToken, "to a wrapper that is gone");
  EXPECT_EQ(FirebaseMgr::Instance().pushToken_, "abc");
  FromAnotherThread(next.sendToken, "def");
  EXPECT_EQ(FirebaseMgr::Instance().pushToken_, "def");
}

TEST_F(Services, OnlyAnAdvertisementWatchedToItsEndRewardsALivingScreen) {
  int rewards = 0;
  const auto reward = [&] { ++rewards; };
  EnterScene({}, R"(<Include src="Core/Services"/>)");
  EnterScene();
  WatchAd({&owner_, reward});
  Tick(20);
  EXPECT_TRUE(ShowsText(LocalText(DataMgr::TEXT_NO_AD))) << "before Init";

  AppLovinMgr::Instance()->Init();
  // Closing after two seconds is too early for the reward; the 3.1 seconds used below are enough.
  for (const bool byKey : {false, true}) {
    WatchAd({&owner_, reward});
    TickSeconds(2);
    ExpectSoundScreen();
    Shot("Advertisement");
    byKey ? Back() : Tap("PlaceholderAds::OnCloseButton");
    TickSeconds(2);
  }
  // The owner is destroyed at the end of this statement, so the advertisement runs its full time
  // without a reward.
  WatchAd({std::make_unique<Object>().get(), reward});
  TickSeconds(3.1f);
  EXPECT_EQ(rewards, 0);

  WatchAd({&owner_, reward});
  TickSeconds(3.1f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(IsShown("service_"));
}

// GenerousAds raises everything inside Show, the reward twice, so the callback must be in place
// before that call and be used up by the first reward. Otherwise a line would be missing or appear
// twice.
TEST_F(Services, EachShowCallsBackOnceHoweverOftenTheServiceRewardsIt) {
  Layouts::Instance().Components().Add<GenerousAds>("GenerousAds");
  EnterScene({}, R"(<AppLovinMgr><GenerousAds name="service_"/></AppLovinMgr>)");
  AppLovinMgr& ads = *AppLovinMgr::Instance();
  ads.Init();
  std::vector<std::string> calls;
  const auto record = [&](const char* who) {
    return Callback<int>(&owner_, [&calls, who](int r) { calls.push_back(fmt::format("{} {}", who, r)); });
  };
  ads.ShowAd(record("first"));
  ads.ShowAd(record("second"));
  EXPECT_THAT(calls, ElementsAre("first 0", "second 0"));
}

TEST_F(Services, FailedLoadsAreRetriedAfterAPauseThatDoubles) {
  Settings::Instance().SetString("AdUnitIdIos", "unit");
  Data().systemInfo_g.StoreType = StoreType::Apple;
  Layouts::Instance().Components().Add<EmptyAds>("EmptyAds");
  EnterScene({}, R"(<AppLovinMgr><EmptyAds name="service_"/></AppLovinMgr>)");
  EmptyAds& service = *AppLovinMgr::Instance()->GetNode().GetInChildren<EmptyAds>();
  AppLovinMgr::Instance()->Init();
  // A second Init must not load again.
  AppLovinMgr::Instance()->Init();
  EXPECT_THAT(service.loads, ElementsAre("unit"));

  std::vector<int> pauses;
  // Six failures double the pause from 2 to 64 seconds, the seventh stays at 64, and a load that
  // succeeds before the eighth takes it back to 2.
  for (int i = 0; i < 8; ++i) {
    if (i == 7) service.loaded.Raise();
    service.loads.clear();
    service.loadFailed.Raise();
    // Turns frames into seconds at 60 a second, rounded to the nearest by the 30. The longest
    // pause takes 3840 frames, within the limit of 4000.
    pauses.push_back((TickUntil([&] { return !service.loads.empty(); }, 4000) + 30) / 60);
  }
  EXPECT_THAT(pauses, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

}  // namespace
}  // namespace Vask
