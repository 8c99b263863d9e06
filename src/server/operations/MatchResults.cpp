// What a match pays.
#include <algorithm>

#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Seats.h"

namespace Server {
namespace {

enum class Outcome { Win, Loss };

constexpr int kMostCrowns = 3;
constexpr int kMostWaves = 9999;
/// A lead of this many rank points makes a player the clear favourite.
constexpr int kClearLead = 200;

struct Pay {
  int rankPoints = 0;
  int silver = 0;
  int tickets = 0;
};

/// `most` for an outcome that the two players' points made unlikely, down to `least` for the expected one.
int BySurprise(int least, int most, int losersLead) {
  return least + (most - least) * (std::clamp(losersLead, -kClearLead, kClearLead) + kClearLead) / (2 * kClearLead);
}

Pay PayForWin(const Player& player, const PvpTierEntity& tier, int opponentsLead) {
  return {.rankPoints = BySurprise(tier.winMinPoint, tier.winMaxPoint, opponentsLead) +
                        std::min(player.winStreak * tier.continueWinBonus, tier.continueWinMaxBouns),
          .silver = tier.winGetSilver +
                    std::min(player.winStreak * tier.continueWinBonusSilver, tier.continueWinMaxBonusSilver)};
}

Pay PayForLoss(const Player& player, const PvpTierEntity& tier, int opponentsLead) {
  return {.rankPoints = -std::min(BySurprise(tier.loseMinPoint, tier.loseMaxPoint, -opponentsLead), player.rankPoints),
          .silver = tier.loseGetSilver};
}

Pay SettleDuel(Player& player, const Seat& seat, const Form& form) {
  Require(seat.stage == Seat::Stage::Met, "the duel was not started");
  const bool claimsWin = form.Choice("result", Outcome::Win, Outcome::Loss) == Outcome::Win;
  const int crowns = form.Int(claimsWin ? "gainWinerStar" : "gainLoserStar", 0, kMostCrowns);
  // Two castles that fall before either game has heard of the other make two losses. The later one stood longer.
  const bool won = claimsWin || seat.verdict == Seat::Verdict::Won;
  const PvpTierEntity& tier = Known(player.world.tables.GetPvpTier(player.Tier()));
  GainSeasonStars(player, std::min(crowns + (won && !claimsWin ? 1 : 0), kMostCrowns));
  // Two players who were cut off from each other both see a win. The later one gains no rank, and loses none.
  if (won && seat.verdict == Seat::Verdict::Lost) return {.silver = tier.loseGetSilver};

  const Pay pay = (won ? PayForWin : PayForLoss)(player, tier, seat.other.rankPoints - player.rankPoints);
  JudgeOpponent(player, form.Text("matchID"), seat.other, won ? Seat::Verdict::Lost : Seat::Verdict::Won);
  RecordDuel(player, seat.other, won, pay.rankPoints);
  return pay;
}

Pay SettleCoop(Player& player, const Seat& seat, const Form& form) {
  Require(seat.stage == Seat::Stage::Playing, "the entry was not paid");
  const int waves = form.Int("result", 0, kMostWaves);
  RecordCoop(player, seat.other, waves);
  // Waves beyond the table pay as its last.
  for (int wave = waves; wave >= 0; --wave) {
    if (const CoopModeRewardEntity* reward = player.world.tables.GetCoopModeRewardInfo(wave)) {
      player.GainExp(reward->Exp);
      return {.tickets = reward->GotchaTicket};
    }
  }
  return {};
}

Reply Finish(Player& player, const Form& form) {
  const Seat seat = SeatOf(player, form.Text("matchID"));
  Require(form.Choice("mode", MatchMode::Duel, MatchMode::Coop) == seat.mode, "the match is of the other mode");
  const Pay pay = (seat.mode == MatchMode::Duel ? SettleDuel : SettleCoop)(player, seat, form);
  player.Earn(Currency::Silver, pay.silver);
  player.Earn(Currency::Tickets, pay.tickets);
  LeaveSeat(player);

  return LevelView(player) + WalletView(player) + SeasonView(player) +
         Reply{{"pvpRankPoint", player.rankPoints},
               {"pvpRankRanking", DuelRankOf(player)},
               {"continueWinCnt", player.winStreak},
               {"addPVPRankPoint", pay.rankPoints},
               {"addMoneySilver", pay.silver},
               {"addGotchaTicket", pay.tickets},
               {"opponentFellFirst", seat.verdict == Seat::Verdict::Won}};
}

}  // namespace

void AddMatchResultRoutes(Routes& routes) { routes.Add(&Api::matchGameResultApi, Finish); }

}  // namespace Server
