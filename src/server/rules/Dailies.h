#pragma once

#include <vector>

#include "server/rules/Player.h"

// The missions and shop offers that a player is dealt for one day.
namespace Server {

/// The mission ids, in the order of their cells.
std::vector<int> DailyMissionsOf(const Player& player);
void DealDailyMissions(Player& player);

struct DailyOffer {
  const Vask::ShopInfo* row = nullptr;
  bool bought = false;
};

/// The slot of the free gift; those that cost something follow it.
constexpr int kGiftSlot = 0;

/// In the order of their slots.
std::vector<DailyOffer> DailyOffersOf(const Player& player);
/// Deals that slot and those after it anew.
void DealDailyOffers(Player& player, int fromSlot);
/// Refuses unless the offer is one of today's and has not been bought.
void TakeDailyOffer(Player& player, int offerId);

}  // namespace Server
