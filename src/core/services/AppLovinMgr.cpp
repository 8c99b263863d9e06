/*
 * Keeps a rewarded advertisement loaded and reports the outcome of showing it. `Init` starts the
 * service, whose `initialized` event connects the other events and requests the first load.
 * Closing an advertisement or failing to display it requests the next, and a failed load is
 * retried after a growing pause. `ShowAd` holds one callback for the reward, and `WatchAd` turns
 * its result into a reward or a toast.
 */
#include "core/services/AppLovinMgr.h"

#include <array>
#include <utility>

#include "core/DataMgr.h"
#include "core/services/AdService.h"
#include "core/ui/TipMsgUI.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Scenes.h"

namespace Vask {
namespace {

constexpr std::string_view kUserId = "Morvix";
constexpr std::string_view kSdkKeySetting = "AdSdkKey";
/// By `StoreType`.
constexpr std::array<std::string_view, 4> kUnitIdSettings{"AdUnitIdTest", "AdUnitIdGoogle", "AdUnitIdIos",
                                                          "AdUnitIdOne"};
/// The pause after a failed load doubles so many times.
constexpr int kMostDoublings = 6;

std::string UnitId() {
  // The store's number is the index into `kUnitIdSettings`, so both must keep the same order; `at`
  // throws for a store beyond the array.
  const auto store = static_cast<size_t>(DataMgr::Instance().systemInfo_g.StoreType);
  return Settings::Instance().GetString(kUnitIdSettings.at(store));
}

}  // namespace

void AppLovinMgr::Bind(Binder& layout) { layout.Field("service_", service_); }

void AppLovinMgr::OnCreate() {
  // A later one neither replaces the first nor is kept across scenes.
  if (instance) return;
  instance = this;
  Scenes::KeepAcrossScenes(GetNode());
}

void AppLovinMgr::Init() {
  if (std::exchange(isStarted_, true)) return;
  // Subscribing comes before `Initialize`, so that an event raised during that call is not missed.
  service_->initialized.Subscribe(this, &AppLovinMgr::InitializeRewardedAds);
  service_->Initialize(Settings::Instance().GetString(kSdkKeySetting), kUserId);
}

void AppLovinMgr::InitializeRewardedAds() {
  Log::Debug("AppLovinMgr Init");
  service_->loaded.Subscribe(this, [this] { retryAttempt = 0; });
  service_->loadFailed.Subscribe(this, &AppLovinMgr::OnLoadFailed);
  service_->revenuePaid.Subscribe(this, [] { Log::Debug("OnRewardedAdRevenuePaidEvent"); });
  service_->hidden.Subscribe(this, &AppLovinMgr::LoadRewardedAd);
  service_->displayFailed.Subscribe(this, &AppLovinMgr::LoadRewardedAd);
  service_->rewardReceived.Subscribe(this, &AppLovinMgr::OnRewardReceived);
  LoadRewardedAd();
}

void AppLovinMgr::LoadRewardedAd() { service_->Load(UnitId()); }

void AppLovinMgr::OnLoadFailed() {
  // The delay is 2 after the first failure, then 4, 8 and so on up to 64 from the sixth; a
  // successful load sets the count back to 0.
  retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
  CallLater(static_cast<float>(1 << retryAttempt), &AppLovinMgr::LoadRewardedAd);
}

void AppLovinMgr::ShowAd(Callback<int> callback) {
  adsCallback_ = std::move(callback);
  if (service_->IsReady(UnitId())) {
    service_->Show(UnitId());
  } else {
    adsCallback_(kNotReady);
  }
}

// The callback is taken out of the field before it runs, so one that calls `ShowAd` again does not
// lose the new callback stored there.
void AppLovinMgr::OnRewardReceived(int amount, std::string_view label) {
  Log::Debug("Rewarded user: {} {}", amount, label);
  // The service may raise the event more than once for one advertisement, which earns one reward.
  std::exchange(adsCallback_, {})(kRewarded);
}

void WatchAd(Callback<> onRewarded) {
  const auto finish = [onRewarded](int result) {
    if (result == AppLovinMgr::kRewarded) {
      onRewarded();
    } else {
      ShowToast(DataMgr::TEXT_NO_AD);
    }
  };
  if (AppLovinMgr* ads = AppLovinMgr::Instance()) {
    // The wrapper is given the owner of `onRewarded`, so it is tied to whoever asked and not to
    // this component.
    ads->ShowAd({onRewarded.Owner(), finish});
  } else {
    finish(AppLovinMgr::kNotReady);
  }
}

}  // namespace Vask
