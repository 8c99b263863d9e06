/*
 * Builds the draw request and turns its reply into the reveal. ReceiveDraw credits cards and
 * balances, refreshes the lobby, closes this screen and opens the reveal with the combined list.
 */
#include "cards/draw/GachaScreen.h"

#include "cards/CardManageUI.h"
#include "cards/draw/CardDrawConfirmUI.h"
#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"

namespace Vask {

void GachaScreen::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("cardDrawConfirmUI_", cardDrawConfirmUI_);
}

// Ties the request to isNetworkProcess_, which FreeGachaUI checks before it sends another.
Request GachaScreen::DrawRequest(const CardTicketBoxEntity& box, int shopId, int count) {
  return Request(&Api::generalGachaApi)
      .Field("productID", box.id)
      .Field("shopID", shopId)
      .Field("count", count)
      .Holding(isNetworkProcess_);
}

void GachaScreen::ReceiveDraw(const Reply& reply, const CardTicketBoxEntity& box) {
  const int gold = reply.Int("cashGold");
  const std::int64_t silver = reply.Int64("moneySilver");
  const auto generals = reply.List("generals", CardStack::Read);

  // Must come before the reveal, which looks each card up among the player's own.
  GotchaList gotchaList = ReceiveDrawnCards(generals);
  AddMoneyEntries(gotchaList, ReceiveBalances(gold, silver));

  LobbyUI& lobby = *LobbyUI::Instance();
  lobby.cardManageUI_->UpdateCardDeckList();
  lobby.UpdateMyCash();
  lobby.UpdateMyMoney();
  SetOpen(false);
  cardDrawConfirmUI_->ShowDrawItem(std::move(gotchaList), &box, LocalText(DataMgr::TEXT_FREE_GACHA_TITLE));
}

}  // namespace Vask
