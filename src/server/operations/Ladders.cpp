/*
 * Lists the steps of the reward ladders and lets players claim them, with the rewards sent by
 * mail. A `Pass` value holds all that differs between the two passes, so one pair of handlers,
 * bound to either value, serves both. A claim is first checked against the player's progress, then
 * recorded, then mailed. Passes and milestones record every claimed step, while the tier ladder
 * remembers just the points of the last one.
 */
#include <algorithm>

#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Claims.h"
#include "server/rules/Mailbox.h"

// The two passes, the gold milestones and the tier ladder. The lists name unclaimed steps too, because the game keeps
// the mark of any step that they leave out.
namespace Server {
namespace {

// The numbers travel as `rewardType`, 0 for free and 1 for royal, so the order of the names is
// part of what the game reads.
enum class Track { Free, Royal };

/// What tells the two passes apart.
struct Pass {
  const char* listKey;
  const char* levelKey;
  const char* claimedKey;
  int levels;
  // The field of the account that says how far the player has come: the season level for one pass,
  // the player's own level for the other.
  int Account::*reached;
  // The tracks are recorded under separate claims, so taking a level's free reward leaves its
  // royal one unclaimed.
  Claim free;
  Claim royal;
  MailSubject subject;
  // A function, because the passes read their rewards from tables whose rows have different types
  // and field names.
  int (*rewardOf)(const Vask::GameTables& tables, int level, Track track);

  Claim ClaimOf(Track track) const { return track == Track::Royal ? royal : free; }
};

int SeasonReward(const Vask::GameTables& tables, int level, Track track) {
  const SeasonPassEntity& row = Known(tables.GetSeasonPass(level));
  return track == Track::Royal ? row.RoyalRewardId : row.FreeRewardId;
}

int LevelReward(const Vask::GameTables& tables, int level, Track track) {
  const LevelUpPassEntity& row = Known(tables.GetLevelUpPass(level));
  return track == Track::Royal ? row.PassRewardId : row.FreeRewardId;
}

constexpr Pass kSeasonPass{.listKey = "seasonPass",
                           .levelKey = "seasonPassRewardID",
                           .claimedKey = "seasonPassGain",
                           .levels = Limits::MAX_SEASON_PASS_LEVEL,
                           .reached = &Account::seasonLevel,
                           .free = Claim::SeasonFree,
                           .royal = Claim::SeasonRoyal,
                           .subject = MailSubject::SeasonPass,
                           .rewardOf = SeasonReward};

constexpr Pass kLevelPass{.listKey = "levelUpPass",
                          .levelKey = "levelUpPassRewardID",
                          .claimedKey = "levelUpPassRewardGain",
                          .levels = Limits::MAX_LEVEL_PASS_LEVEL,
                          .reached = &Account::level,
                          .free = Claim::LevelFree,
                          .royal = Claim::LevelRoyal,
                          .subject = MailSubject::LevelPass,
                          .rewardOf = LevelReward};

Reply ListPass(const Pass& pass, Player& player, const Form&) {
  std::vector<Reply> steps;
  // All the free steps come first and then all the royal ones, so a pass of 30 levels would give
  // 60 entries.
  for (const Track track : {Track::Free, Track::Royal}) {
    // Fetched once for each track rather than once for each level. The binary search below needs
    // these levels in ascending order, so `ClaimsOf` has to return them sorted.
    const std::vector<int> claimed = ClaimsOf(player, pass.ClaimOf(track));
    for (int level = 1; level <= pass.levels; ++level) {
      steps.push_back({{pass.levelKey, level},
                       {"rewardType", static_cast<int>(track)},
                       {pass.claimedKey, std::ranges::binary_search(claimed, level)}});
    }
  }
  return {{pass.listKey, steps}};
}

Reply ClaimPassLevel(const Pass& pass, Player& player, const Form& form) {
  const int level = form.Int(pass.levelKey, 1, pass.levels);
  const Track track = form.Choice("rewardType", Track::Free, Track::Royal);
  // Levels may be claimed in any order, unlike milestones and tier steps: a player who has reached
  // 5 may take 3 with 1 and 2 still unclaimed, but not 6.
  Require(level <= player.*pass.reached, "that level has not been reached");
  // Recorded ahead of the mail, so that a claim which cannot be recorded sends no reward.
  RecordClaim(player, pass.ClaimOf(track), level);
  SendMail(player, pass.subject, pass.rewardOf(player.world.tables, level, track));
  return SeasonView(player);
}

Reply ListMilestones(Player& player, const Form&) {
  const auto describe = [&](const CashEventEntity& milestone) -> Reply {
    return {{"cashEventRewardID", milestone.Id},
            {"cashEventRewardGain", HasClaimed(player, Claim::Milestone, milestone.Id)}};
  };
  return {{"cashEvent", ListOf(player.world.tables.g_cashEventExcel_, describe)}, {"payCashGold", player.goldSpent}};
}

Reply ClaimMilestone(Player& player, const Form& form) {
  const CashEventEntity& milestone = Known(player.world.tables.GetCashEvent(form.Int("cashEventRewardID")));
  Require(player.goldSpent >= milestone.BuyGold, "that milestone has not been reached");
  // Relies on milestone ids that run from 1 without gaps: 1 needs nothing before it, and 3 needs
  // 2. A gap in the table would leave the milestone after it out of reach.
  Require(milestone.Id == 1 || HasClaimed(player, Claim::Milestone, milestone.Id - 1), "the one before is unclaimed");
  RecordClaim(player, Claim::Milestone, milestone.Id);
  SendMail(player, MailSubject::Milestone, milestone.RewardId);
  return {};
}

Reply ClaimTierStep(Player& player, const Form& form) {
  const int points = form.Int("rewardPoint");
  Require(points > player.claimedRankPoints, "that step has been claimed");
  // Measured against the best points ever held and not the present ones, so a player who has
  // dropped since can still claim.
  Require(points <= player.bestRankPoints, "that step has not been reached");
  const auto& ladder = player.world.tables.g_pvpTierRwardExcel_;
  const PvpTierRewardEntity* step = std::ranges::find(ladder, points, &PvpTierRewardEntity::tierNeedPoint);
  Require(step != ladder.end(), "no step lies at those points");
  // With steps at 100, 200 and 300 and nothing claimed, asking for 200 fails here, since 100 is
  // above 0. Once 100 is claimed, 200 passes. This needs a ladder in ascending order, and the test
  // for its first step keeps `std::prev` from leaving it.
  Require(step == ladder.begin() || std::prev(step)->tierNeedPoint <= player.claimedRankPoints,
          "the step before is unclaimed", Result::EarlierRewardFirst);

  // One number can stand for every step claimed because they are taken strictly in order: all
  // steps up to it are claimed, and none above.
  player.claimedRankPoints = points;
  for (const int reward : step->TierReward1) SendMail(player, MailSubject::Tier, reward);
  return {{"rewardPoint", points}};
}

}  // namespace

// `std::bind_front` stores a copy of the pass in the route and fixes it as the first argument,
// which leaves the same player and form that the plain handlers take.
void AddLadderRoutes(Routes& routes) {
  routes.Add(&Api::seasonPassListApi, std::bind_front(ListPass, kSeasonPass));
  routes.Add(&Api::seasonPassRewardGainApi, std::bind_front(ClaimPassLevel, kSeasonPass));
  routes.Add(&Api::levelUpPassListApi, std::bind_front(ListPass, kLevelPass));
  routes.Add(&Api::levelUpRewardGainApi, std::bind_front(ClaimPassLevel, kLevelPass));
  routes.Add(&Api::cashEventListApi, ListMilestones);
  routes.Add(&Api::cashEventRewardGainApi, ClaimMilestone);
  routes.Add(&Api::tierRewardGainApi, ClaimTierStep);
}

}  // namespace Server
