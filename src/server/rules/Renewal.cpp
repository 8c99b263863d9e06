/*
 * Catches the world and a player up with the local day. AdvanceCalendar reads the stored calendar
 * into the world and moves it on; Renew then measures the player's own season and day against it.
 * RecordAttendance compares against the player's day, so it has to follow Renew, as Renew has to
 * follow AdvanceCalendar.
 */
#include "server/rules/Renewal.h"

#include <cmath>

#include "server/rules/Campaigns.h"
#include "server/rules/Claims.h"
#include "server/rules/Dailies.h"
#include "server/rules/Mailbox.h"

namespace Server {
namespace {

constexpr int kNationStamina = 5;
constexpr float kPointsLostInASeason = 0.2f;

void StartDay(Player& player) {
  player.day = player.world.calendar.today;
  player.FillStamina();
  player.coopStamina = Limits::MAX_COOP_STAMINA;
  player.occupyStamina = player.suppressStamina = kNationStamina;
  player.occupyPaidLeft = Limits::MaxOccupyPayEnterCnt;
  player.suppressPaidLeft = Limits::MaxSuppressPayEnterCnt;
  player.staminaAds = player.coopAds = player.coopPurchases = player.silverRerolls = player.adRerolls = 0;
  DealDailyMissions(player);
  DealDailyOffers(player, kGiftSlot);
  RemoveExpiredMail(player);
}

// A running game works out the same values by itself when it sees the new season's number.
void StartNextSeason(Player& player) {
  ++player.season;
  player.seasonLevel = player.seasonStars = player.goldSpent = 0;
  // The loss is rounded, not the remainder: 1003 points lose 201 (from 200.6) and 802 stay.
  player.rankPoints -= static_cast<int>(std::lround(static_cast<float>(player.rankPoints) * kPointsLostInASeason));
  for (const Claim kind : {Claim::SeasonFree, Claim::SeasonRoyal, Claim::Milestone}) ForgetClaims(player, kind);
}

}  // namespace

void AdvanceCalendar(World& world, const Moment& now) {
  const int day = now.LocalDay();
  // These values stand only on the very first run; otherwise the stored row replaces both days
  // below.
  Calendar& calendar = world.calendar = {.now = now, .firstDay = day, .today = day};
  const auto stored = world.db.Select<int, int>("SELECT firstDay, today FROM calendar");
  if (stored.empty()) {
    world.db.Run("INSERT INTO calendar VALUES (?1, ?1)", day);
    return;
  }
  std::tie(calendar.firstDay, calendar.today) = stored.front();
  // The stored day only moves forward, so a clock that was set back leaves the calendar where it
  // was.
  if (day > calendar.today) {
    // Read before `today` moves, because afterwards the calendar answers with the new campaign and
    // the ended one could not be named.
    const int campaign = calendar.Campaign();
    calendar.today = day;
    world.db.Run("UPDATE calendar SET today = ?", day);
    if (calendar.Campaign() != campaign) EndCampaign(world, campaign);
  }
  PayOwedRankingMail(world);
}

// Seasons are made up one by one, so a player who missed three loses points three times: 1000,
// 800, 640, 512. Missed days are not: one StartDay jumps straight to today.
void Renew(Player& player) {
  const Calendar& calendar = player.world.calendar;
  while (player.season < calendar.Season()) StartNextSeason(player);
  if (player.day < calendar.today) StartDay(player);
}

void RecordAttendance(Player& player) {
  if (player.attendanceDay == player.day) return;
  player.attendanceDay = player.day;
  // Runs from 1 to the maximum and round again: 0 gives 1, and the maximum leaves no remainder and
  // gives 1 too.
  player.attendance = player.attendance % Limits::MAX_ATTENDANCE + 1;
  if (const AttendanceEntity* row = player.world.tables.GetAttendance(player.attendance)) {
    SendMail(player, MailSubject::Attendance, row->RewardId);
  }
}

}  // namespace Server
