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

// What the rankings need, kept up to date as results come in, so that no request reads every account's row.
//
// A place in a ranking is one more than the number of rows ahead of it, counted in `placeCounts`: a tree of counts over
// the 64 bits of a row's order key, four bits to a level, whose level L counts the rows under each prefix of the key
// without its last 4L bits. The rows ahead of a key are, at each level, those under the prefixes beside its own with a
// larger last digit: sixteen short ranges. A prefix under which no row is left is deleted. The key is the score in the
// high bits and, below it, the id under 2^32 taken from 2^32 - 1, so that of two equal scores the older row is ahead. A
// board is one ranking: `kind` 1 is a front of a nation mode (board: mode * 64 + front), 2 all fronts of a mode (board:
// mode), 3 a season's duels and 4 its co-operative pairs (board: the season).
//
// Deleting an account takes its rows out of every count first, and finds them by the account. A nation campaign's rows
// store its number in their mode (`StoredMode`), so that its end leaves them behind until its mail is paid.
constexpr const char* kKeptRankings = R"sql(
CREATE TABLE placeLevels (level INTEGER PRIMARY KEY);
INSERT INTO placeLevels VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12), (13), (14), (15);

CREATE TABLE placeCounts (
  kind INTEGER, board INTEGER, level INTEGER, prefix INTEGER, rows INTEGER,
  PRIMARY KEY (kind, board, level, prefix)) WITHOUT ROWID;

CREATE TABLE campaignTotals (
  mode INTEGER, account INTEGER REFERENCES accounts ON DELETE CASCADE, kills INTEGER,
  PRIMARY KEY (account, mode)) WITHOUT ROWID;
CREATE INDEX campaignTotalsByKills ON campaignTotals (mode, kills DESC, account);
CREATE INDEX campaignKillsByKills ON campaignKills (mode, front, kills DESC, account);
CREATE INDEX campaignKillsByAccount ON campaignKills (account);

CREATE TABLE campaignNations (
  mode INTEGER, front INTEGER, nation INTEGER, kills INTEGER, PRIMARY KEY (mode, front, nation)) WITHOUT ROWID;

CREATE INDEX duelStandingsRanked ON duelStandings (season, points DESC, account);
CREATE INDEX coopStandingsByWave ON coopStandings (season, wave DESC);
CREATE INDEX coopStandingsByFirst ON coopStandings (account1, season);
CREATE INDEX coopStandingsBySecond ON coopStandings (account2, season);

CREATE TRIGGER campaignKillsAdded AFTER INSERT ON campaignKills BEGIN
  INSERT INTO placeCounts SELECT 1, NEW.mode * 64 + NEW.front, level,
      ((NEW.kills << 32) | (4294967295 - NEW.account)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
  INSERT INTO campaignTotals VALUES (NEW.mode, NEW.account, NEW.kills)
    ON CONFLICT DO UPDATE SET kills = kills + excluded.kills;
  INSERT INTO campaignNations SELECT NEW.mode, NEW.front, nation, NEW.kills FROM accounts WHERE id = NEW.account
    ON CONFLICT DO UPDATE SET kills = kills + excluded.kills;
END;

CREATE TRIGGER campaignKillsGrown AFTER UPDATE OF kills ON campaignKills BEGIN
  UPDATE placeCounts SET rows = rows - 1 WHERE kind = 1 AND board = OLD.mode * 64 + OLD.front
    AND (level, prefix) IN (SELECT level, ((OLD.kills << 32) | (4294967295 - OLD.account)) >> (4 * level)
                            FROM placeLevels);
  DELETE FROM placeCounts WHERE rows = 0 AND kind = 1 AND board = OLD.mode * 64 + OLD.front
    AND (level, prefix) IN (SELECT level, ((OLD.kills << 32) | (4294967295 - OLD.account)) >> (4 * level)
                            FROM placeLevels);
  INSERT INTO placeCounts SELECT 1, NEW.mode * 64 + NEW.front, level,
      ((NEW.kills << 32) | (4294967295 - NEW.account)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
  UPDATE campaignTotals SET kills = kills + NEW.kills - OLD.kills WHERE mode = NEW.mode AND account = NEW.account;
  UPDATE campaignNations SET kills = kills + NEW.kills - OLD.kills
    WHERE mode = NEW.mode AND front = NEW.front AND nation = (SELECT nation FROM accounts WHERE id = NEW.account);
END;

CREATE TRIGGER campaignTotalAdded AFTER INSERT ON campaignTotals BEGIN
  INSERT INTO placeCounts SELECT 2, NEW.mode, level,
      ((NEW.kills << 32) | (4294967295 - NEW.account)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
END;

CREATE TRIGGER campaignTotalGrown AFTER UPDATE OF kills ON campaignTotals BEGIN
  UPDATE placeCounts SET rows = rows - 1 WHERE kind = 2 AND board = OLD.mode
    AND (level, prefix) IN (SELECT level, ((OLD.kills << 32) | (4294967295 - OLD.account)) >> (4 * level)
                            FROM placeLevels);
  DELETE FROM placeCounts WHERE rows = 0 AND kind = 2 AND board = OLD.mode
    AND (level, prefix) IN (SELECT level, ((OLD.kills << 32) | (4294967295 - OLD.account)) >> (4 * level)
                            FROM placeLevels);
  INSERT INTO placeCounts SELECT 2, NEW.mode, level,
      ((NEW.kills << 32) | (4294967295 - NEW.account)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
END;

-- A standing is replaced whole, which deletes the old row without a trigger: its count goes first.
CREATE TRIGGER duelStandingReplaced BEFORE INSERT ON duelStandings BEGIN
  UPDATE placeCounts SET rows = rows - 1 WHERE kind = 3 AND board = NEW.season
    AND (level, prefix) IN (SELECT level, ((points << 32) | (4294967295 - account)) >> (4 * level)
                            FROM duelStandings, placeLevels WHERE account = NEW.account AND season = NEW.season);
  DELETE FROM placeCounts WHERE rows = 0 AND kind = 3 AND board = NEW.season
    AND (level, prefix) IN (SELECT level, ((points << 32) | (4294967295 - account)) >> (4 * level)
                            FROM duelStandings, placeLevels WHERE account = NEW.account AND season = NEW.season);
END;

CREATE TRIGGER duelStandingAdded AFTER INSERT ON duelStandings BEGIN
  INSERT INTO placeCounts SELECT 3, NEW.season, level,
      ((NEW.points << 32) | (4294967295 - NEW.account)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
END;

CREATE TRIGGER coopStandingAdded AFTER INSERT ON coopStandings BEGIN
  INSERT INTO placeCounts SELECT 4, NEW.season, level,
      ((NEW.wave << 32) | (4294967295 - NEW.rowid)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
END;

CREATE TRIGGER coopStandingRaised AFTER UPDATE OF wave ON coopStandings BEGIN
  UPDATE placeCounts SET rows = rows - 1 WHERE kind = 4 AND board = OLD.season
    AND (level, prefix) IN (SELECT level, ((OLD.wave << 32) | (4294967295 - OLD.rowid)) >> (4 * level)
                            FROM placeLevels);
  DELETE FROM placeCounts WHERE rows = 0 AND kind = 4 AND board = OLD.season
    AND (level, prefix) IN (SELECT level, ((OLD.wave << 32) | (4294967295 - OLD.rowid)) >> (4 * level)
                            FROM placeLevels);
  INSERT INTO placeCounts SELECT 4, NEW.season, level,
      ((NEW.wave << 32) | (4294967295 - NEW.rowid)) >> (4 * level), 1 FROM placeLevels WHERE true
    ON CONFLICT DO UPDATE SET rows = rows + 1;
END;

CREATE TRIGGER accountLeavesRankings BEFORE DELETE ON accounts BEGIN
  -- The account's pairs of a season share the upper prefixes.
  UPDATE placeCounts SET rows = placeCounts.rows - gone.rows FROM (
    SELECT kind, board, level, prefix, COUNT(*) AS rows FROM (
    SELECT 1 AS kind, mode * 64 + front AS board, level,
        ((kills << 32) | (4294967295 - account)) >> (4 * level) AS prefix
      FROM campaignKills, placeLevels WHERE account = OLD.id
    UNION ALL SELECT 2, mode, level, ((kills << 32) | (4294967295 - account)) >> (4 * level)
      FROM campaignTotals, placeLevels WHERE account = OLD.id
    UNION ALL SELECT 3, season, level, ((points << 32) | (4294967295 - account)) >> (4 * level)
      FROM duelStandings, placeLevels WHERE account = OLD.id
    UNION ALL SELECT 4, season, level, ((wave << 32) | (4294967295 - coopStandings.rowid)) >> (4 * level)
      FROM coopStandings, placeLevels WHERE account1 = OLD.id
    UNION ALL SELECT 4, season, level, ((wave << 32) | (4294967295 - coopStandings.rowid)) >> (4 * level)
      FROM coopStandings, placeLevels WHERE account2 = OLD.id AND account1 <> OLD.id)
    GROUP BY kind, board, level, prefix) AS gone
  WHERE (placeCounts.kind, placeCounts.board, placeCounts.level, placeCounts.prefix) =
        (gone.kind, gone.board, gone.level, gone.prefix);
  DELETE FROM placeCounts WHERE rows = 0 AND (kind, board, level, prefix) IN (
    SELECT 1 AS kind, mode * 64 + front AS board, level,
        ((kills << 32) | (4294967295 - account)) >> (4 * level) AS prefix
      FROM campaignKills, placeLevels WHERE account = OLD.id
    UNION ALL SELECT 2, mode, level, ((kills << 32) | (4294967295 - account)) >> (4 * level)
      FROM campaignTotals, placeLevels WHERE account = OLD.id
    UNION ALL SELECT 3, season, level, ((points << 32) | (4294967295 - account)) >> (4 * level)
      FROM duelStandings, placeLevels WHERE account = OLD.id
    UNION ALL SELECT 4, season, level, ((wave << 32) | (4294967295 - coopStandings.rowid)) >> (4 * level)
      FROM coopStandings, placeLevels WHERE account1 = OLD.id
    UNION ALL SELECT 4, season, level, ((wave << 32) | (4294967295 - coopStandings.rowid)) >> (4 * level)
      FROM coopStandings, placeLevels WHERE account2 = OLD.id AND account1 <> OLD.id);
  UPDATE campaignNations SET kills = kills - (
      SELECT own.kills FROM campaignKills AS own
      WHERE own.account = OLD.id AND own.mode = campaignNations.mode AND own.front = campaignNations.front)
    WHERE nation = OLD.nation AND (mode, front) IN (SELECT mode, front FROM campaignKills WHERE account = OLD.id);
END;

-- The rows that were there before.
CREATE TEMPORARY TABLE keptKills AS SELECT * FROM campaignKills;
UPDATE keptKills SET mode = mode + 4 * COALESCE((SELECT (today - firstDay) / 7 + 1 FROM calendar), 1);
DELETE FROM campaignKills;
INSERT INTO campaignKills SELECT * FROM keptKills;
DROP TABLE keptKills;
INSERT INTO placeCounts SELECT 3, season, level, ((points << 32) | (4294967295 - account)) >> (4 * level), 1
  FROM duelStandings, placeLevels WHERE true ON CONFLICT DO UPDATE SET rows = rows + 1;
INSERT INTO placeCounts SELECT 4, season, level, ((wave << 32) | (4294967295 - coopStandings.rowid)) >> (4 * level), 1
  FROM coopStandings, placeLevels WHERE true ON CONFLICT DO UPDATE SET rows = rows + 1;
)sql";

// What an ended campaign's ranking mail still owes on a front: the last place paid, with its kills and account, and
// when the mail expires. The row goes when the front is paid. A file from before ended its campaigns by mailing every
// place at once, so it owes nothing.
constexpr const char* kOwedRankingMail = R"sql(
CREATE TABLE campaignPayouts (
  mode INTEGER, front INTEGER, place INTEGER, kills INTEGER, account INTEGER, expiry INTEGER,
  PRIMARY KEY (mode, front)) WITHOUT ROWID;
)sql";

// Players' files have had the scripts that were released: a change is a new script at the end.
constexpr const char* kMigrations[] = {kFirstSchema, kKeptRankings, kOwedRankingMail};

}  // namespace

std::span<const char* const> Migrations() { return kMigrations; }

}  // namespace Server
