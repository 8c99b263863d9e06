/*
 * Runs the two nation modes, Occupy and Suppress, through one set of handlers. What differs
 * between them sits in a Mode value, which is bound as the first argument when the routes are
 * added. A battle goes from Start, which takes a free or a paid entry, to Finish, which ends it,
 * records the kills and pays by the wave. The lists and rankings read those kills back by front,
 * or over the whole mode when no front is given.
 */
#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Campaigns.h"

namespace Server {
namespace {

/// What tells the two nation modes apart.
struct Mode {
  Battle battle;
  const char* frontField;  ///< in a form
  const char* frontKey;    ///< in a list
  const char* ownListKey;
  const char* nationListKey;
  // Pointers to members, so that Start can lower the right counter of whichever player it is
  // given, as in player.*mode.stamina.
  int Account::*stamina;
  int Account::*paidLeft;
  int entryGold;
};

constexpr Mode kOccupy{.battle = Battle::Occupy,
                       .frontField = "regionID",
                       .frontKey = "id",
                       .ownListKey = "myRegions",
                       .nationListKey = "regions",
                       .stamina = &Account::occupyStamina,
                       .paidLeft = &Account::occupyPaidLeft,
                       .entryGold = Limits::OccupyCashCost};

constexpr Mode kSuppress{.battle = Battle::Suppress,
                         .frontField = "suppressionType",
                         .frontKey = "type",
                         .ownListKey = "mySuppressions",
                         .nationListKey = "suppressions",
                         .stamina = &Account::suppressStamina,
                         .paidLeft = &Account::suppressPaidLeft,
                         .entryGold = Limits::SuppressCashCost};

constexpr int kSilverForAWave = 50;
constexpr int kTokensForAWave = 1;
/// The battle is the game's to judge; beyond these a report cannot be true.
constexpr int kMostWaves = 100;
// Multiplied by the reported waves plus one to bound the kills in Finish.
constexpr int kMostKillsInAWave = 500;
constexpr int kLongestRanking = 100;

// The form's field name depends on the mode, and the index is checked against that mode's number
// of fronts.
int ReadFront(const Mode& mode, const Form& form) { return form.Index(mode.frontField, FrontCount(mode.battle)); }

/// Every front is open all week. Those without kills are listed too, or the game would keep last week's.
Reply ListFronts(const Mode& mode, Player& player, const Form&) {
  std::vector<Reply> own;
  std::vector<Reply> nations;
  for (int front = 0; front < FrontCount(mode.battle); ++front) {
    const CampaignRank place = CampaignPlaceOf(player, mode.battle, front);
    own.push_back({{mode.frontKey, front}, {"contributiveness", place.kills}, {"ranking", place.rank}, {"open", true}});
    const auto kills = NationKills(player.world, mode.battle, front);
    for (size_t nation = 0; nation < kills.size(); ++nation) {
      // A flat list with one row for each pair of front and nation: 2 fronts and 3 nations would
      // give 6 rows. The nation is the position in the kills.
      nations.push_back({{mode.frontKey, front}, {"nation", nation}, {"contributiveness", kills[nation]}});
    }
  }
  // With std::nullopt in place of a front, the rank and kills are those of the mode as a whole.
  const CampaignRank overall = CampaignPlaceOf(player, mode.battle, std::nullopt);
  return {{"expirySeason", player.world.calendar.SecondsLeftInCampaign()},
          {"allRanking", overall.rank},
          {"allContributiveness", overall.kills},
          {mode.ownListKey, own},
          {mode.nationListKey, nations}};
}

// Free stamina goes first. Only when it has run out does an entry use up one of the paid ones and
// cost gold.
Reply Start(const Mode& mode, Player& player, const Form& form) {
  player.BeginBattle(mode.battle, ReadFront(mode, form));
  if (player.*mode.stamina > 0) {
    --(player.*mode.stamina);
  } else {
    // The count is lowered before it is tested: 1 left becomes 0 and passes, 0 left becomes -1 and
    // is refused before gold is taken.
    Require(--(player.*mode.paidLeft) >= 0, "no paid entry is left today", Result::NoEntriesLeft);
    player.Pay(Currency::Gold, mode.entryGold);
  }
  return StaminaView(player) + WalletView(player);
}

Reply Finish(const Mode& mode, Player& player, const Form& form) {
  const int front = ReadFront(mode, form);
  const int waves = form.Int("wave", 0, kMostWaves);
  player.EndBattle(mode.battle, front);
  // The allowance counts one wave more than was reported, so that kills made in a wave that was
  // not finished still fit. With 3 waves up to 2000 kills are accepted, with 0 waves up to 500.
  AddKills(player, mode.battle, front, form.Int("contributiveness", 0, (waves + 1) * kMostKillsInAWave));

  // Pay depends on waves alone, not on kills: 10 waves give 500 silver and 10 tokens.
  const int silver = waves * kSilverForAWave;
  const int tokens = waves * kTokensForAWave;
  Reply gains{{"addMoneySilver", silver}};
  player.Earn(Currency::Silver, silver);
  // Occupy pays in the tokens of the nation that the front belongs to, and names that nation in
  // the reply. Suppress pays in certificates, which get no gain key of their own.
  if (mode.battle == Battle::Occupy) {
    player.Earn(NationTokens(TokenNationOf(front)), tokens);
    gains += {{"gainNation", TokenNationOf(front)}, {"gainRoyalLetter", tokens}};
  } else {
    player.Earn(Currency::Certificates, tokens);
  }
  return gains + WalletView(player);
}

Reply RankingView(const std::vector<CampaignRank>& ranking) {
  const auto describe = [](const CampaignRank& place) -> Reply {
    return {{"rank", place.rank},
            {"userID", place.userId},
            {"nickName", place.nickName},
            {"nation", place.nation},
            {"contributiveness", place.kills}};
  };
  return {{"ranks", ListOf(ranking, describe)}};
}

Reply ListFrontRanking(const Mode& mode, Player& player, const Form& form) {
  return RankingView(CampaignLeaders(player.world, mode.battle, ReadFront(mode, form), kLongestRanking));
}

// Takes no Mode, because Occupy is the one mode with a route for its overall ranking.
Reply ListOverallRanking(Player& player, const Form&) {
  return RankingView(CampaignLeaders(player.world, Battle::Occupy, std::nullopt, kLongestRanking));
}

}  // namespace

void AddNationRoutes(Routes& routes) {
  routes.Add(&Api::nationConquestRegionListApi, std::bind_front(ListFronts, kOccupy));
  routes.Add(&Api::nationConquestStartApi, std::bind_front(Start, kOccupy));
  routes.Add(&Api::nationConquestResultApi, std::bind_front(Finish, kOccupy));
  routes.Add(&Api::conquestRegionRankListApi, std::bind_front(ListFrontRanking, kOccupy));
  routes.Add(&Api::conquestAllRankListApi, ListOverallRanking);
  routes.Add(&Api::nationSuppressionListApi, std::bind_front(ListFronts, kSuppress));
  routes.Add(&Api::nationSuppressionStartApi, std::bind_front(Start, kSuppress));
  routes.Add(&Api::nationSuppressionResultApi, std::bind_front(Finish, kSuppress));
  routes.Add(&Api::suppressionRankListApi, std::bind_front(ListFrontRanking, kSuppress));
}

}  // namespace Server
