#pragma once

#include "core/net/JsonObject.h"

namespace Vask {

/// What the game server answers: a JSON object with a result code.
class Reply : public JsonObject {
 public:
  /// The codes that mean the same for every operation.
  enum Code : int { kSuccess = 0, kLoggedInElsewhere = 10, kSanctioned = 11, kMaintenance = 12 };

  explicit Reply(std::string_view text) : JsonObject(text), result_(Int("result")) {}

  int Result() const { return result_; }
  bool Ok() const { return result_ == kSuccess; }

 private:
  int result_;
};

}  // namespace Vask
