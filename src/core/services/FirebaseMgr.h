#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/AnalyticsService.h"

namespace Vask {

/// The game's one contact with the analytics and push-messaging service. It outlives the scenes, until a later scene
/// brings another. Layout: Core/Services.
class FirebaseMgr : public Component {
 public:
  /// The setting that is 1, its default, while the player wants push messages.
  static constexpr std::string_view kPushEnabledKey = "IsPushEnable";
  static constexpr std::string_view kNoToken = "0";

  /// The registered wrapper, else a bare one that never becomes active.
  static FirebaseMgr& Instance();

  /// Dropped until the service is known to run: `LogEvent("Win", {{"wave", 12}})`.
  void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {});
  /// Asks the service to forget this device.
  void DeleteToken();

  /// What the login reports to the game server.
  std::string pushToken_{kNoToken};

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Inbox;

  /// A callback for any thread, which has the method called on the main one.
  template <class Value>
  std::function<void(Value)> OnMainThread(void (FirebaseMgr::*method)(const Value&));
  void OnDependenciesChecked(const std::string& problem);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  static inline Ref<FirebaseMgr> instance;

  Ref<AnalyticsService> service_;
  std::shared_ptr<Inbox> inbox_;
  bool isInit_ = false;
};

}  // namespace Vask
