/*
 * Bundles the database, tables, dice and other services that the rules share. Most are references,
 * so the objects behind them must outlive the World.
 */
#pragma once

#include "core/tables/GameTables.h"
#include "core/tables/MorvixSystemInfo.h"
#include "server/GameServer.h"
#include "server/base/Calendar.h"
#include "server/base/Database.h"
#include "server/base/Dice.h"
#include "server/base/Refusal.h"
#include "server/match/Matchmaker.h"
#include "server/net/AddressQuota.h"

namespace Server {

struct Bulletin;
using Limits = Vask::GameConstants;

/// All that one transaction works with.
struct World {
  Database& db;
  const Vask::GameTables& tables;
  const MorvixSystemInfo& systemInfo;
  const Bulletin& bulletin;
  Dice& dice;
  Matchmaker& matchmaker;
  AddressQuota& joins;
  Door door;
  int battlePort = 0;
  // Empty until AdvanceCalendar fills it, which must come before Renew reads it.
  Calendar calendar;
};

}  // namespace Server
