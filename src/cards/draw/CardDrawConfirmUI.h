#pragma once

#include <string_view>

#include "cards/draw/GotchaCardInfo.h"
#include "core/ui/UIBase.h"

struct CardTicketBoxEntity;

namespace Vask {

// TODO(issue 9): all of it.
class CardDrawConfirmUI : public UIBase {
 public:
  void ShowDrawItem(GotchaList, const CardTicketBoxEntity*, std::string_view) {}
};

}  // namespace Vask
