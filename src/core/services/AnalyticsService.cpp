/*
 * Writes analytics events to the log as single lines instead of sending them.
 */
#include "core/services/AnalyticsService.h"

#include "engine/base/Log.h"

namespace Vask {

void LoggedAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
  std::string details;
  for (const EventParameter& parameter : parameters) {
    // The visitor formats whichever type the variant holds: "Win" with wave 12 logs "Analytics
    // event: Win, wave=12".
    std::visit([&](const auto& value) { details += fmt::format(", {}={}", parameter.name, value); }, parameter.value);
  }
  Log::Info("Analytics event: {}{}", name, details);
}

void LoggedAnalytics::DeleteToken() { Log::Info("Push messages are switched off"); }

}  // namespace Vask
