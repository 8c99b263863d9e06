#pragma once

#include "cards/draw/GotchaCardInfo.h"
#include "lobby/ClosableScreen.h"

struct CardTicketBoxEntity;

namespace Vask {

class CardDrawConfirmUI;
class Reply;
class Request;

/// What the two draw screens share: the request, and the way from its reply to the reveal.
class GachaScreen : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  Ref<CardDrawConfirmUI> cardDrawConfirmUI_;

 protected:
  /// `shopId` is 0 for a draw with tickets.
  Request DrawRequest(const CardTicketBoxEntity& box, int shopId, int count);
  /// Credits what the reply brings, and hands the screen's place over to the reveal.
  void ReceiveDraw(const Reply& reply, const CardTicketBoxEntity& box);

  bool isNetworkProcess_ = false;
};

}  // namespace Vask
