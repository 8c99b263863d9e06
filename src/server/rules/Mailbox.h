#pragma once

#include <vector>

#include "server/rules/Player.h"

// The mail through which rewards arrive. A mail holds one reward, because the game shows no more.
namespace Server {

/// The ids of the texts that head a mail.
enum class MailSubject {
  Attendance = 4250,
  HistoryStage,
  DailyMission,
  Achievement,
  SeasonPass,
  LevelPass,
  Milestone,
  Tier,
  OccupyRanking,
  SuppressRanking,
  Coupon,
};

struct Mail {
  int id = 0;
  MailSubject subject{};
  int64_t secondsLeft = 0;
  /// With the id 0 it is no row of the reward table.
  RewardEntity reward;
};

/// The moment at which a mail sent now expires, in seconds.
int64_t ExpiryOfMailSentNow(const World& world);
void SendMail(World& world, int64_t account, MailSubject subject, const RewardEntity& reward);
/// Sends mail that expires at that moment, in seconds.
void SendMail(World& world, int64_t account, MailSubject subject, const RewardEntity& reward, int64_t expiry);
/// Sends a row of the reward table.
void SendMail(Player& player, MailSubject subject, int rewardId);

/// What has not expired, newest first.
std::vector<Mail> MailOf(const Player& player);
void RemoveMail(Player& player, const Mail& mail);
void RemoveExpiredMail(Player& player);

}  // namespace Server
