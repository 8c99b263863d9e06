#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Prelude.h"

namespace Vask {

struct EventParameter {
  std::string name;
  std::variant<int, float, std::string> value;
};

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
  };

  std::string from;
  std::optional<Notification> notification;
};

/// An analytics and push-messaging service, as a component beside its wrapper. It may call back on any thread.
class AnalyticsService : public Component {
 public:
  /// Answers an empty text when the service can run, else the name of what is wrong.
  virtual void CheckDependencies(std::function<void(std::string problem)> done) = 0;
  virtual void Listen(std::function<void(std::string)> onToken, std::function<void(PushMessage)> onMessage) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
  virtual void DeleteToken() = 0;
};

/// The service of this build: events go to the log, and there is never a token or a message.
class LoggedAnalytics : public AnalyticsService {
 public:
  void CheckDependencies(std::function<void(std::string)> done) override { done({}); }
  void Listen(std::function<void(std::string)>, std::function<void(PushMessage)>) override {}
  void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
  void DeleteToken() override;
};

}  // namespace Vask
