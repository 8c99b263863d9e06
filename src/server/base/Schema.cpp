#include "server/base/Database.h"

namespace Server {
namespace {

// Days are counted from 1970 in the server's time zone, and moments in seconds. A deck is five ids between commas.
constexpr const char* kFirstSchema = R"sql(
CREATE TABLE calendar (firstDay INTEGER NOT NULL, today INTEGER NOT NULL);

CREATE TABLE accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  userId TEXT NOT NULL UNIQUE, nickName TEXT NOT NULL UNIQUE COLLATE NOCASE, nation INTEGER, language INTEGER,
  platformType INTEGER, platformIdHash TEXT NOT NULL UNIQUE, tokenHash TEXT,
  level INTEGER, exp INTEGER, team INTEGER, highStage INTEGER, tutorial INTEGER,
  battle INTEGER, battleTarget INTEGER,
  day INTEGER, attendance INTEGER, attendanceDay INTEGER, missionsSeenDay INTEGER, titleDay INTEGER,
  stamina INTEGER, staminaAds INTEGER, coopStamina INTEGER, coopAds INTEGER, coopPurchases INTEGER,
  occupyStamina INTEGER, occupyPaidLeft INTEGER, suppressStamina INTEGER, suppressPaidLeft INTEGER,
  silverRerolls INTEGER, adRerolls INTEGER,
  season INTEGER, seasonLevel INTEGER, seasonStars INTEGER, goldSpent INTEGER,
  rankPoints INTEGER, bestRankPoints INTEGER, claimedRankPoints INTEGER,
  wins INTEGER, losses INTEGER, winStreak INTEGER, bestWave INTEGER, criticalDamage INTEGER);
CREATE INDEX accountsByToken ON accounts (tokenHash);

CREATE TABLE wallets (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, currency INTEGER, amount INTEGER CHECK (amount >= 0),
  PRIMARY KEY (account, currency)) WITHOUT ROWID;

CREATE TABLE cards (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, general INTEGER,
  classLevel INTEGER, copies INTEGER CHECK (copies >= 0), awakenLevel INTEGER,
  UNIQUE (account, general));

CREATE TABLE decks (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, team INTEGER, deck TEXT,
  PRIMARY KEY (account, team)) WITHOUT ROWID;

CREATE TABLE mail (
  id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER REFERENCES accounts ON DELETE CASCADE,
  subject INTEGER, expiry INTEGER, rewardId INTEGER, rewardType INTEGER, rewardValue INTEGER);
CREATE INDEX mailByAccount ON mail (account);

CREATE TABLE claims (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, kind INTEGER, id INTEGER,
  PRIMARY KEY (account, kind, id)) WITHOUT ROWID;

CREATE TABLE usedCoupons (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, codeHash TEXT,
  PRIMARY KEY (account, codeHash)) WITHOUT ROWID;

CREATE TABLE dailyMissions (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, slot INTEGER, mission INTEGER,
  PRIMARY KEY (account, slot)) WITHOUT ROWID;

CREATE TABLE dailyOffers (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, slot INTEGER, offer INTEGER, bought INTEGER,
  PRIMARY KEY (account, slot)) WITHOUT ROWID;

CREATE TABLE seats (
  account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, matchHash TEXT,
  mode INTEGER, stage INTEGER, verdict INTEGER,
  otherAccount INTEGER, otherUserId TEXT, otherName TEXT, otherPoints INTEGER, otherDeck TEXT);
CREATE INDEX seatsByMatch ON seats (matchHash);

CREATE TABLE matchRecords (
  id INTEGER PRIMARY KEY, account INTEGER REFERENCES accounts ON DELETE CASCADE, mode INTEGER, outcome INTEGER,
  points INTEGER, deck TEXT, otherUserId TEXT, otherName TEXT, otherPoints INTEGER, otherDeck TEXT);
CREATE INDEX matchRecordsByAccount ON matchRecords (account, mode);

CREATE TABLE duelStandings (
  account INTEGER REFERENCES accounts ON DELETE CASCADE, season INTEGER, points INTEGER, deck TEXT,
  PRIMARY KEY (account, season)) WITHOUT ROWID;
CREATE INDEX duelStandingsByPoints ON duelStandings (season, points);

CREATE TABLE coopStandings (
  season INTEGER, wave INTEGER,
  account1 INTEGER REFERENCES accounts ON DELETE CASCADE, points1 INTEGER, deck1 TEXT,
  account2 INTEGER REFERENCES accounts ON DELETE CASCADE, points2 INTEGER, deck2 TEXT,
  UNIQUE (season, account1, account2));

CREATE TABLE campaignKills (
  mode INTEGER, front INTEGER, account INTEGER REFERENCES accounts ON DELETE CASCADE, kills INTEGER,
  PRIMARY KEY (mode, front, account)) WITHOUT ROWID;
)sql";

// Players' files have had the scripts that were released: a change is a new script at the end.
constexpr const char* kMigrations[] = {kFirstSchema};

}  // namespace

std::span<const char* const> Migrations() { return kMigrations; }

}  // namespace Server
