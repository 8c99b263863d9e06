/*
 * Reads the season rankings and the players' own match records from the database and turns the
 * rows into replies. Rankings come from the standings tables, joined to the accounts for current
 * names, and are cut at kLongestRanking. Records come from matchRecords through RecordsOf, which
 * duels and co-operative matches share. PartnerView gives both co-operative lists the same shape
 * for a pair.
 */
#include "server/operations/Routes.h"
#include "server/rules/Matches.h"

// The rankings and records of the real-time matches.
namespace Server {
using std::string;
namespace {

constexpr int kLongestRanking = 1000;

// Seasons count from 1, and the player's current one is the latest that can be asked for.
int ReadSeason(const Player& player, const Form& form) { return form.Int("seasonID", 1, player.season); }

Reply ListDuelRanking(Player& player, const Form& form) {
  std::vector<Reply> ranks;
  // The types given to Select must follow the order of the columns in the query. Equal points are
  // ordered by account, so that the order is settled.
  for (const auto& [userId, nickName, points, deck] : player.world.db.Select<string, string, int, string>(
           "SELECT userId, nickName, points, deck FROM duelStandings AS standing JOIN accounts ON id = account "
           "WHERE standing.season = ? ORDER BY points DESC, account LIMIT ?",
           ReadSeason(player, form), kLongestRanking)) {
    // The rank is the row's position, so players with equal points still get different ranks: two
    // leaders on 500 points are 1 and 2.
    ranks.push_back({{"rank", ranks.size() + 1},
                     {"userID", userId},
                     {"nickName", nickName},
                     {"score", points},
                     {"teamDeck", deck}});
  }
  // The total counts the rows sent, so it does not go beyond kLongestRanking however many players
  // have a standing.
  return {{"total", ranks.size()}, {"ranks", ranks}};
}

/// One of a co-operative pair, whose keys end in "1" or "2".
Reply PartnerView(const World& world, const string& side, const string& userId, const string& nickName, int points,
                  const string& deck) {
  // The tier is not stored with the row but worked out from the points given here.
  return {{"userID" + side, userId},
          {"nickName" + side, nickName},
          {"pvpRankPoint" + side, points},
          {"tier" + side, world.tables.GetTierOfPoints(points)},
          {"teamDeck" + side, deck}};
}

Reply ListCoopRanking(Player& player, const Form& form) {
  const World& world = player.world;
  std::vector<Reply> ranks;
  // The accounts are joined twice, once for each partner, and a pair appears only if both accounts
  // exist. Pairs with equal waves are ordered by rowid.
  for (const auto& [wave, userId1, name1, points1, deck1, userId2, name2, points2, deck2] :
       world.db.Select<int, string, string, int, string, string, string, int, string>(
           "SELECT wave, one.userId, one.nickName, points1, deck1, two.userId, two.nickName, points2, deck2 "
           "FROM coopStandings AS pair JOIN accounts AS one ON one.id = account1 JOIN accounts AS two ON two.id = "
           "account2 "
           "WHERE pair.season = ? ORDER BY wave DESC, pair.rowid LIMIT ?",
           ReadSeason(player, form), kLongestRanking)) {
    ranks.push_back(Reply{{"wave", wave}} + PartnerView(world, "1", userId1, name1, points1, deck1) +
                    PartnerView(world, "2", userId2, name2, points2, deck2));
  }
  return {{"total", ranks.size()}, {"ranks", ranks}};
}

/// The oldest first.
auto RecordsOf(const Player& player, MatchMode mode) {
  // The outcome column has two meanings: callers read it as the result of a duel, or as the number
  // of waves in a co-operative match. The mode in the query keeps the two apart.
  return player.world.db.Select<int, int, string, string, string, int, string>(
      "SELECT outcome, points, deck, otherUserId, otherName, otherPoints, otherDeck FROM matchRecords "
      "WHERE account = ? AND mode = ? ORDER BY id",
      player.id, mode);
}

Reply ListDuelRecords(Player& player, const Form&) {
  std::vector<Reply> records;
  // The player's own points and deck are fetched as well, because the query is shared, but a
  // duel's entry does not send them.
  for (const auto& [outcome, points, deck, otherId, otherName, otherPoints, otherDeck] :
       RecordsOf(player, MatchMode::Duel)) {
    records.push_back({{"result", outcome},
                       {"matchUserID", otherId},
                       {"nickName", otherName},
                       {"matchPvpRankPoint", otherPoints},
                       {"matchTeamDeck", otherDeck}});
  }
  return {{"pvp", records}};
}

Reply ListCoopRecords(Player& player, const Form&) {
  std::vector<Reply> records;
  for (const auto& [wave, points, deck, otherId, otherName, otherPoints, otherDeck] :
       RecordsOf(player, MatchMode::Coop)) {
    // The player is always side 1. The points and deck come from the record, while the player's
    // own name is the current one; the partner's name is the one kept in the record.
    records.push_back(Reply{{"wave", wave}} +
                      PartnerView(player.world, "1", player.userId, player.nickName, points, deck) +
                      PartnerView(player.world, "2", otherId, otherName, otherPoints, otherDeck));
  }
  return {{"coop", records}};
}

}  // namespace

void AddRankingRoutes(Routes& routes) {
  routes.Add(&Api::pvpRankListApi, ListDuelRanking);
  routes.Add(&Api::coopRankListApi, ListCoopRanking);
  routes.Add(&Api::pvpLogListApi, ListDuelRecords);
  routes.Add(&Api::coopLogListApi, ListCoopRecords);
}

}  // namespace Server
