/*
 * Deals a player's daily missions and shop offers from the game tables and stores them by slot, so
 * that later reads show the same deal. Missions are drawn from one pool, while each offer slot has
 * a weighted pool of its own. Whether a mission was claimed is kept with the claims, but whether
 * an offer was bought is kept in its own row.
 */
#include "server/rules/Dailies.h"

#include "server/rules/Claims.h"

namespace Server {
namespace {

/// A row of the slot's pool, by its weight; null for an empty pool.
const Vask::ShopInfo* DrawOffer(World& world, int slot) {
  std::vector<const Vask::ShopInfo*> lots;
  for (const Vask::ShopInfo& row : world.tables.g_ShopTable) {
    if (row.category != Vask::ShopCategory::Day || row.condition != slot) continue;
    // Each row enters as often as its weight: rates of 3 and 1 fill three of four places. A
    // negative rate counts as 0, since as an insert count it would turn into a huge size.
    lots.insert(lots.end(), std::max(row.displayRate, 0), &row);
  }
  return lots.empty() ? nullptr : world.dice.Pick(std::move(lots), 1).front();
}

}  // namespace

std::vector<int> DailyMissionsOf(const Player& player) {
  std::vector<int> ids;
  for (const auto& [id] :
       player.world.db.Select<int>("SELECT mission FROM dailyMissions WHERE account = ? ORDER BY slot", player.id)) {
    ids.push_back(id);
  }
  return ids;
}

void DealDailyMissions(Player& player) {
  World& world = player.world;
  std::vector<int> pool;
  for (const MissionEntity& mission : world.tables.g_missionExcel) {
    if (mission.category == Vask::MissionCategory::Day) pool.push_back(mission.id);
  }
  int slot = 0;
  for (const int mission : world.dice.Pick(pool, Limits::MAX_DAY_QUEST)) {
    world.db.Run("REPLACE INTO dailyMissions VALUES (?, ?, ?)", player.id, slot++, mission);
  }
  // Claims go by mission id, so a mission dealt again on a later day would otherwise still count
  // as claimed.
  ForgetClaims(player, Claim::DailyMission);
}

std::vector<DailyOffer> DailyOffersOf(const Player& player) {
  std::vector<DailyOffer> offers;
  for (const auto& [id, bought] : player.world.db.Select<int, bool>(
           "SELECT offer, bought FROM dailyOffers WHERE account = ? ORDER BY slot", player.id)) {
    // An offer whose row is no longer in the shop table is left out, so the list can be shorter
    // than the number of slots.
    if (const Vask::ShopInfo* row = player.world.tables.GetShopInfo(id)) offers.push_back({row, bought});
  }
  return offers;
}

// From slot 0 the gift is dealt anew too; from 1 it stays, with its bought mark. A slot with an
// empty pool keeps what it had.
void DealDailyOffers(Player& player, int fromSlot) {
  for (int slot = fromSlot; slot < Limits::MAX_DAY_SHOP_SLOT; ++slot) {
    if (const Vask::ShopInfo* row = DrawOffer(player.world, slot)) {
      player.world.db.Run("REPLACE INTO dailyOffers VALUES (?, ?, ?, 0)", player.id, slot, row->id);
    }
  }
}

void TakeDailyOffer(Player& player, int offerId) {
  // Marking and testing are one statement: an offer that was not dealt, or is already bought,
  // matches no row and gives 0.
  const int taken = player.world.db.Run(
      "UPDATE dailyOffers SET bought = 1 WHERE account = ? AND offer = ? AND NOT bought", player.id, offerId);
  Require(taken == 1, "that is not on offer today");
}

}  // namespace Server
