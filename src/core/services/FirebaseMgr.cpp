/*
 * Brings the service's results, which may arrive on any thread, to the main one. `OnMainThread`
 * wraps a method in a callback that files its value in a shared inbox, and `OnFrame` empties that
 * inbox. `OnStart` has the service checked first; only a good answer sets `isInit_`, which lets
 * events through and starts listening for tokens and messages.
 */
#include "core/services/FirebaseMgr.h"

#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"

namespace Vask {
namespace {

constexpr std::string_view kStoredTokenKey = "PushToken";

int PushSetting() { return Settings::Instance().GetInt(FirebaseMgr::kPushEnabledKey, 1); }

}  // namespace

/// The service's results on their way to the main thread. The service's callbacks share it, so they may outlive the
/// wrapper.
struct FirebaseMgr::Inbox {
  void Put(std::function<void()> result) {
    const std::scoped_lock lock(mutex);
    results.push_back(std::move(result));
  }
  // The whole list is swapped out under the lock and run without it, so a result may cause another
  // `Put` without a deadlock; that one waits for the next `Take`.
  std::vector<std::function<void()>> Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(results, {});
  }

  std::mutex mutex;
  std::vector<std::function<void()>> results;
};

template <class Value>
std::function<void(Value)> FirebaseMgr::OnMainThread(void (FirebaseMgr::*method)(const Value&)) {
  // The service's thread touches only the inbox, which the callback co-owns. `this` is used when
  // `OnFrame` runs the result, so a late callback to a destroyed wrapper just fills an inbox that
  // nobody empties.
  return [this, method, inbox = inbox_](Value value) {
    inbox->Put([this, method, value = std::move(value)] { (this->*method)(value); });
  };
}

FirebaseMgr& FirebaseMgr::Instance() {
  return instance ? *instance : Scenes::Instance().Root().AddChild("FirebaseMgr").Add<FirebaseMgr>();
}

void FirebaseMgr::OnCreate() {
  // The newest wrapper wins here, and the earlier one goes with its whole node.
  if (instance) instance->GetNode().Destroy();
  instance = this;
  inbox_ = std::make_shared<Inbox>();
  service_ = GetNode().Get<AnalyticsService>();
}

void FirebaseMgr::OnStart() {
  Scenes::KeepAcrossScenes(GetNode());
  // The node that `Instance` makes has no service, so no check runs, `isInit_` stays false and its
  // events are dropped.
  if (service_) service_->CheckDependencies(OnMainThread(&FirebaseMgr::OnDependenciesChecked));
}

void FirebaseMgr::OnFrame() {
  for (const auto& result : inbox_->Take()) result();
}

void FirebaseMgr::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
  if (isInit_) service_->LogEvent(name, parameters);
}

void FirebaseMgr::DeleteToken() {
  // The token is forgotten here even when the service is not running.
  pushToken_ = kNoToken;
  if (isInit_) service_->DeleteToken();
}

void FirebaseMgr::OnDependenciesChecked(const std::string& problem) {
  isInit_ = problem.empty();
  if (!isInit_) return Log::Debug("The analytics service cannot run: {}", problem);
  Log::Debug("The analytics service is ready");
  service_->Listen(OnMainThread(&FirebaseMgr::OnTokenReceived), OnMainThread(&FirebaseMgr::OnMessageReceived));
  const std::string stored = Settings::Instance().GetString(kStoredTokenKey);
  // The length test rejects an empty setting and "0", the mark for no token. A token from `Listen`
  // passes through the inbox, so it is handled after this and replaces the stored one.
  if (PushSetting() == 1 && stored.size() > 1) pushToken_ = stored;
}

void FirebaseMgr::OnTokenReceived(const std::string& token) {
  Log::Debug("A registration token arrived");
  const bool wanted = PushSetting() != 0;
  pushToken_ = wanted ? token : kNoToken;
  // While push is off, the login goes on reporting `kNoToken`, but the token is stored so that
  // `OnDependenciesChecked` can pick it up once push is on.
  if (!wanted) Settings::Instance().SetString(kStoredTokenKey, token);
}

void FirebaseMgr::OnMessageReceived(const PushMessage& message) {
  Log::Debug("Received a new message from: {}", message.from);
  if (!message.notification) return Log::Debug("Received a new message Notification : null");
  Log::Debug("Received a new message Title: {}", message.notification->title);
  Log::Debug("Received a new message Body: {}", message.notification->body);
}

}  // namespace Vask
