#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The front notices.
// TODO(issue 10): all of it.
class TitleNoticeUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
};

}  // namespace Vask
