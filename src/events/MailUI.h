#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

/// The mail box.
// TODO(issue 10): all of it.
class MailUI : public UIBase {
 public:
  using UIBase::ShowUI;
  void ShowUI() {}
  void SendMailList() {}
};

}  // namespace Vask
