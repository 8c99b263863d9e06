/*
 * Fills a server with accounts whose scores come from one seeded generator, so a plan draws the
 * same figures each time; the platform ids come from NewSecret instead. Each account is saved
 * before the next is made, which then plays its match with it.
 */
#include "support/Population.h"

#include <random>

#include "server/base/Secrets.h"
#include "server/rules/Campaigns.h"
#include "server/rules/Matches.h"

namespace Testing {
using namespace Server;

std::vector<Guest> SeedPopulation(GameServer& server, const PopulationPlan& plan) {
  std::vector<Guest> guests;
  std::mt19937 dice(plan.seed);
  const auto draw = [&](int below) { return static_cast<int>(dice() % static_cast<unsigned>(below)); };
  server.Transact([&](World& world) {
    // Empty for the first account, so 1000 accounts record 999 co-operative matches.
    std::optional<Contender> previous;
    for (int i = 0; i < plan.accounts; ++i) {
      Guest& guest = guests.emplace_back(Guest{.platformId = NewSecret()});
      Player player = Player::Create(world, {.nickName = plan.namePrefix + std::to_string(i),
                                             .nation = draw(Vask::NationType::MAX),
                                             .platformIdHash = HashOf(guest.platformId)});
      guest.userId = player.userId;
      for (const Battle mode : {Battle::Occupy, Battle::Suppress}) {
        // With a spread of 20, this adds 1 to 20 kills; the points below are multiples of ten from
        // 0 to 190.
        for (int front = 0; front < 2; ++front) AddKills(player, mode, draw(FrontCount(mode)), 1 + draw(plan.spread));
      }
      player.rankPoints = 10 * draw(plan.spread);
      RecordDuel(player, {}, true, 0);
      if (previous) RecordCoop(player, *previous, draw(plan.spread));
      player.Save();
      previous = ContenderOf(player);
    }
  });
  return guests;
}

}  // namespace Testing
