#pragma once

#include "core/records/CardDeckInfo.h"
#include "core/ui/UIBase.h"

namespace Vask {

/// The detail of a card.
// TODO(issue 9): all of it.
class CardDeckInfoUI : public UIBase {
 public:
  void SetCardDeckInfo(const CardPtr&, bool, bool) {}
};

}  // namespace Vask
