#pragma once

#include "server/rules/Player.h"

// What the passing of time does. Nothing runs on a timer: the first request after a midnight catches up.
namespace Server {

/// Sets the world's calendar, ends a campaign whose time is up, and pays some of the mail that ended ones owe.
void AdvanceCalendar(World& world, const Moment& now);

/// Starts the player's new day and new season, if they are due.
void Renew(Player& player);

/// Counts the day's first login and mails its reward.
void RecordAttendance(Player& player);

}  // namespace Server
