#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Vask {

/// A rewarded-advertising service, as a component below its wrapper. It raises its events on the main thread.
class AdService : public Component {
 public:
  virtual void Initialize(std::string_view sdkKey, std::string_view userId) = 0;
  virtual void Load(std::string_view unitId) = 0;
  virtual bool IsReady(std::string_view unitId) const = 0;
  virtual void Show(std::string_view unitId) = 0;

  Event<> initialized;
  Event<> loaded;
  Event<> loadFailed;
  Event<> displayed;
  Event<> displayFailed;
  Event<> revenuePaid;
  Event<> hidden;
  /// The reward's amount and label.
  Event<int, std::string_view> rewardReceived;
};

}  // namespace Vask
