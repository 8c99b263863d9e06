/*
 * Answers from the bulletin held in the world, leaving out whatever is not valid on the day in
 * question. Notices and coupons go by the player's day. Buff events go by the calendar's, since
 * their route is open and its handler receives a World instead of a Player. A coupon pays by mail,
 * after a row in the database has marked it as used by that account.
 */
#include <algorithm>

#include "server/base/Secrets.h"
#include "server/http/HttpFront.h"
#include "server/operations/Routes.h"
#include "server/rules/Bulletin.h"
#include "server/rules/Mailbox.h"

// What the operator's bulletin holds: notices, buff events and coupons.
namespace Server {
namespace {

Reply Describe(const Player& player, const Bulletin::Notice& notice) {
  const World& world = player.world;
  const auto language = static_cast<size_t>(player.language);
  // A first day of 0 means that the notice names no start, so the calendar's first day is shown.
  // The day count is converted to seconds: day 2 gives 172800.
  const std::chrono::seconds date =
      std::chrono::days(notice.days.first != 0 ? notice.days.first : world.calendar.firstDay);
  const bool servedHere = world.bulletin.banners.contains(notice.banner);
  // The ID is the notice's place in the bulletin, counted from 1. The subtraction needs a
  // reference to the element in that vector; a copy of the notice would break it.
  return {{"noticeID", &notice - world.bulletin.notices.data() + 1},
          {"title", notice.title.at(language)},
          {"content", notice.content.at(language)},
          {"image", (servedHere ? UrlOf(world.door.address, world.door.port) : "") + notice.banner},
          {"urlLink", notice.link},
          {"date", date.count()}};
}

std::vector<Reply> CurrentNotices(const Player& player, bool frontOnly) {
  std::vector<Reply> list;
  for (const Bulletin::Notice& notice : player.world.bulletin.notices) {
    if (notice.days.Holds(player.day) && (notice.front || !frontOnly)) list.push_back(Describe(player, notice));
  }
  return list;
}

Reply ListNotices(Player& player, const Form&) { return {{"notices", CurrentNotices(player, false)}}; }

Reply ListFrontNotices(Player& player, const Form&) { return {{"frontNotice", CurrentNotices(player, true)}}; }

Reply ListBuffEvents(World& world, const Form&) {
  std::vector<Reply> events;
  for (const Bulletin::BuffEvent& event : world.bulletin.buffEvents) {
    if (!event.days.Holds(world.calendar.today)) continue;
    // The last day counts in full, so the event runs out when the day after it begins.
    const int64_t secondsLeft = world.calendar.SecondsUntil(event.days.last + 1);
    events.push_back(
        {{"buffID", event.id}, {"expiryTime", std::min<int64_t>(secondsLeft, std::numeric_limits<int>::max())}});
  }
  return {{"buffEvents", events}};
}

Reply UseCoupon(Player& player, const Form& form) {
  World& world = player.world;
  // The typed code is normalised by CouponKey before the comparison, so the bulletin's codes must
  // already be in that form.
  const auto coupon =
      std::ranges::find(world.bulletin.coupons, CouponKey(form.Text("couponCode")), &Bulletin::Coupon::code);
  Require(coupon != world.bulletin.coupons.end() && coupon->days.Holds(player.day), "no such coupon",
          Result::BadCoupon);
  // One statement both tests and records the use: it changes 1 row the first time and 0 when the
  // row is already there. This relies on the table's key covering account and code.
  const bool isNew =
      world.db.Run("INSERT OR IGNORE INTO usedCoupons VALUES (?, ?)", player.id, HashOf(coupon->code)) == 1;
  Require(isNew, "the player has used that coupon", Result::CouponUsed);
  for (const RewardEntity& reward : coupon->rewards) SendMail(world, player.id, MailSubject::Coupon, reward);
  return {};
}

}  // namespace

void AddNewsRoutes(Routes& routes) {
  routes.Add(&Api::noticeListApi, ListNotices);
  routes.Add(&Api::frontNoticeListApi, ListFrontNotices);
  routes.AddOpen(&Api::buffEventListApi, ListBuffEvents);
  routes.Add(&Api::useCouponApi, UseCoupon);
}

}  // namespace Server
