/*
 * Refills stamina for gold or for an advertisement, and reports it. Charge reads the payment and
 * the kind of stamina from the form and hands the player to one of two functions, which check the
 * limits and change the player in place.
 */
#include "server/operations/Routes.h"
#include "server/operations/Views.h"

namespace Server {
namespace {

enum class PayType { Gold = 1, Advertisement };
enum class StaminaType { History, Coop };

constexpr int kMostCoopPurchases = 10;

void ChargeHistory(Player& player, PayType pay) {
  Require(player.stamina < player.MaxStamina(), "the stamina is full");
  if (pay == PayType::Gold) {
    // Gold fills the stamina up at one price however much is missing, while an advertisement adds
    // a single point.
    player.Pay(Currency::Gold, Limits::DefalutChargeStaminaCost);
    player.FillStamina();
  } else {
    Require(++player.staminaAds <= Limits::MAX_HISTORY_AD_CHARGE_CNT, "no advertisement is left today");
    ++player.stamina;
  }
}

void ChargeCoop(Player& player, PayType pay) {
  // Counting comes before comparing, so the charge that reaches the limit still passes and the
  // next is refused.
  Require(++player.coopStamina <= Limits::MAX_COOP_STAMINA, "the stamina is full");
  if (pay == PayType::Gold) {
    Require(++player.coopPurchases <= kMostCoopPurchases, "no charge is left today");
    // The count already includes this purchase, so the day's first costs the base price and the
    // third three times that. Entries paid with gold raise it too.
    player.Pay(Currency::Gold, player.coopPurchases * Limits::DefalutChargeCoopStaminaCost);
  } else {
    Require(++player.coopAds <= Limits::MAX_COOP_AD_CHARGE_CNT, "no advertisement is left today");
  }
}

Reply Charge(Player& player, const Form& form) {
  const PayType pay = form.Choice("payType", PayType::Gold, PayType::Advertisement);
  // The nation screens name no type.
  const bool coop = form.Has("staminaType") &&
                    form.Choice("staminaType", StaminaType::History, StaminaType::Coop) == StaminaType::Coop;
  (coop ? ChargeCoop : ChargeHistory)(player, pay);
  return StaminaView(player) + WalletView(player);
}

Reply Refresh(Player& player, const Form&) { return StaminaView(player); }

}  // namespace

void AddStaminaRoutes(Routes& routes) {
  routes.Add(&Api::chargeStaminaApi, Charge);
  routes.Add(&Api::refreashStaminaApi, Refresh);
}

}  // namespace Server
