/*
 * Holds the steps that reward claims share, from letting a refusal through to announcing the mail.
 */
#include "events/claims/Claims.h"

#include "core/TextIds.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "lobby/LobbyUI.h"

namespace Vask {

Request& HeedingRefusal(Request& request) { return request.Handling({kRefused}).IgnoringOtherCodes(); }

bool Accept(const Reply& reply) {
  // Other failures return false without a report from here.
  if (reply.Result() == kRefused) Outcomes::ReportError(kRefused);
  return reply.Ok();
}

void AnnounceRewardMail() {
  LobbyUI::Instance()->ShowMailMarkers(true);
  ShowToast(TextIds::TEXT_COMPLETED_USE_COUPON);
}

}  // namespace Vask
