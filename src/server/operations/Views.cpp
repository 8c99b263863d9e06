/*
 * Turns parts of a player's state into groups of reply keys, which operations join with + into one
 * reply. The functions only read the player, so call them after the changes that the reply should
 * show.
 */
#include "server/operations/Views.h"

namespace Server {

Reply WalletView(const Player& player) {
  // The loop below casts each index to a Currency, so the names must stand in the order of that
  // enumeration. A currency added without a name here would leave a null pointer as its key.
  constexpr std::array<const char*, static_cast<size_t>(Currency::Count)> kKeys{
      "weiRoyalLetter",         "shuRoyalLetter",           "wuRoyalLetter", "hanRoyalLetter", "otherRoyalLetter",
      "suppressionCertificate", "essenceOfPublicSentiment", "cashGold",      "moneySilver",    "gotchaTicket"};
  // This is what was spent, not a balance, so it stays out of the loop.
  Reply view{{"payCashGold", player.goldSpent}};
  for (size_t i = 0; i < kKeys.size(); ++i) view += {{kKeys[i], player.Balance(static_cast<Currency>(i))}};
  return view;
}

Reply StaminaView(const Player& player) {
  return {{"stamina", player.stamina},
          {"chargeStaminaAdCnt", player.staminaAds},
          {"coopStamina", player.coopStamina},
          {"chargeCoOpStaminaAdCnt", player.coopAds},
          {"chargeCoOpStaminaCnt", player.coopPurchases},
          {"conquestStamina", player.occupyStamina},
          {"conquestPayTicket", player.occupyPaidLeft},
          {"suppressionStamina", player.suppressStamina},
          {"suppressionPayTicket", player.suppressPaidLeft}};
}

Reply LevelView(const Player& player) { return {{"accountLevel", player.level}, {"accountExp", player.exp}}; }

Reply SeasonView(const Player& player) {
  const Calendar& calendar = player.world.calendar;
  // The pass time runs to the end of the season, the reset time only to the end of the day.
  return {{"seasonID", player.season},
          {"seasonLevel", player.seasonLevel},
          {"seasonStar", player.seasonStars},
          {"seasonPassTime", calendar.SecondsLeftInSeason()},
          {"resetRemainingTime", calendar.SecondsLeftToday()}};
}

// The class is the one the player holds now, the count what was won. value() throws for a general
// the player lacks, so grant the haul before describing it.
Reply HaulView(const Player& player, const Haul& haul) {
  const auto describe = [&](const Stack& stack) -> Reply {
    return {
        {"id", stack.general}, {"class", FindCard(player, stack.general).value().classLevel}, {"count", stack.copies}};
  };
  return {{"generals", ListOf(haul, describe)}};
}

}  // namespace Server
