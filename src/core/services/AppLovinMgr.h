#pragma once

#include <string>

#include "core/Prelude.h"

namespace Vask {

class AdService;

/// The game's one contact with the rewarded-advertising service, which it keeps supplied with one loaded
/// advertisement. The first one made outlives the scenes. Its key and unit ids are the settings "AdSdkKey" and
/// "AdUnitIdTest", "AdUnitIdGoogle", "AdUnitIdIos" and "AdUnitIdOne". Layout: Core/Services.
class AppLovinMgr : public Component {
 public:
  /// The argument of the callback of `ShowAd`.
  enum Result : int { kRewarded = 0, kNotReady = 2 };

  /// Null until a scene has brought one.
  static AppLovinMgr* Instance() { return instance; }

  /// Starts the service; further calls do nothing.
  void Init();
  /// The callback replaces any earlier one and is called at most once. It is not called for an advertisement that is
  /// closed early or fails.
  void ShowAd(Callback<int> callback);

  void Bind(Binder& layout) override;
  void OnCreate() override;

 private:
  void InitializeRewardedAds();
  void LoadRewardedAd();
  void OnLoadFailed();
  void OnRewardReceived(int amount, std::string_view label);

  static inline Ref<AppLovinMgr> instance;

  Ref<AdService> service_;
  Callback<int> adsCallback_;
  int retryAttempt = 0;
  bool isStarted_ = false;
};

/// Shows an advertisement and calls back if the player earns its reward; toasts when none is ready.
void WatchAd(Callback<> onRewarded);

}  // namespace Vask
