#pragma once

#include <string>

#include "core/Prelude.h"

namespace Vask {

/// Types a message into a text, one character at a time.
class TypeEffect : public Component {
 public:
  /// Stops the message before it and drops the handlers of `OnTypeEnd_`, so subscribe afterwards.
  void CreateEffect(Text& textUI, std::string msg);
  /// Shows the whole message at once, without raising `OnTypeEnd_`.
  void OnSkip();
  bool IsEndType() const { return isEndType_; }

  /// Raised when the typing finishes by itself.
  Event<> OnTypeEnd_;

 private:
  Routine Type();

  Ref<Text> textUI_;
  std::string typeMsg_;
  RoutineId typing_ = RoutineId::None;
  bool isEndType_ = true;
};

}  // namespace Vask
