#pragma once

#include <cstdint>
#include <string>

#include "core/tables/GameConstants.h"
#include "core/tables/GameTypes.h"
#include "core/tables/Row.h"

// The database stores the numbers of these enumerations: new members go at the end.
namespace Server {

/// Who vouches for a player. The numbers between these two are other sign-in services.
enum class PlatformType { Device = 0, Guest = 6 };

/// The kinds of battle whose start and result the server follows on the account.
enum class Battle { None, History, Occupy, Suppress };

enum class TutorialStage { Unpaid, BoxDue, Done };

/// One row of the table "accounts".
struct Account {
  int64_t id = 0;
  std::string userId;  ///< public
  std::string nickName;
  int nation = 0;
  Vask::LanguageType language{};

  PlatformType platformType = PlatformType::Guest;
  std::string platformIdHash;
  std::string tokenHash;  ///< of the latest login

  int level = 1;
  int64_t exp = 0;  ///< within the level
  int team = 0;
  int highStage = 0;
  TutorialStage tutorial{};

  Battle battle{};       ///< started, and not yet paid
  int battleTarget = 0;  ///< its stage, region or type

  int day = 0;  ///< the day that the stamina and the daily counts belong to
  int attendance = 0;
  int attendanceDay = 0;
  int missionsSeenDay = 0;  ///< the last day whose missions the game has taken in
  int titleDay = 0;         ///< the day of a login, until the title has asked for the missions
  int stamina = 0;
  int staminaAds = 0;
  int coopStamina = 0;
  int coopAds = 0;
  int coopPurchases = 0;  ///< entries and charges paid with gold
  int occupyStamina = 0;
  int occupyPaidLeft = 0;
  int suppressStamina = 0;
  int suppressPaidLeft = 0;
  int silverRerolls = 0;
  int adRerolls = 0;

  int season = 0;  ///< the season that the next four belong to
  int seasonLevel = 1;
  int seasonStars = 0;  ///< within the level
  int goldSpent = 0;
  int rankPoints = 0;

  int bestRankPoints = 0;
  int claimedRankPoints = 0;  ///< the last step of the tier ladder that was claimed
  int wins = 0;
  int losses = 0;
  int winStreak = 0;
  int bestWave = 0;
  int criticalDamage = Vask::GameConstants::DefaultCriticalDamage;  ///< as reported at the latest match

  bool operator==(const Account&) const = default;

  TABLE_COLUMNS(userId, nickName, nation, language, platformType, platformIdHash, tokenHash, level, exp, team,
                highStage, tutorial, battle, battleTarget, day, attendance, attendanceDay, missionsSeenDay, titleDay,
                stamina, staminaAds, coopStamina, coopAds, coopPurchases, occupyStamina, occupyPaidLeft,
                suppressStamina, suppressPaidLeft, silverRerolls, adRerolls, season, seasonLevel, seasonStars,
                goldSpent, rankPoints, bestRankPoints, claimedRankPoints, wins, losses, winStreak, bestWave,
                criticalDamage)
};

}  // namespace Server
