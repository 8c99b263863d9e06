/*
 * Stores each reward as a mail row with its moment of expiry, and reads back those still valid.
 * The shorter `SendMail` overloads fill in the expiry or look up the reward, then end in the one
 * that inserts. Reading hides expired mail by itself, so `RemoveExpiredMail` only clears rows that
 * `MailOf` no longer shows.
 */
#include "server/rules/Mailbox.h"

namespace Server {
namespace {

constexpr std::chrono::seconds kMailLife = std::chrono::days(30);

}  // namespace

int64_t ExpiryOfMailSentNow(const World& world) { return world.calendar.now.Seconds() + kMailLife.count(); }

void SendMail(World& world, int64_t account, MailSubject subject, const RewardEntity& reward) {
  SendMail(world, account, subject, reward, ExpiryOfMailSentNow(world));
}

// The NULL lets the database assign the id, by which `MailOf` puts the newest first. Type and
// value are stored beside the reward's id for the case that its row leaves the table.
void SendMail(World& world, int64_t account, MailSubject subject, const RewardEntity& reward, int64_t expiry) {
  world.db.Run("INSERT INTO mail VALUES (NULL, ?, ?, ?, ?, ?, ?)", account, subject, expiry, reward.id,
               reward.rewardType, reward.rewardValue);
}

void SendMail(Player& player, MailSubject subject, int rewardId) {
  SendMail(player.world, player.id, subject, Known(player.world.tables.GetReward(rewardId)));
}

std::vector<Mail> MailOf(const Player& player) {
  std::vector<Mail> mails;
  for (const auto& [id, subject, secondsLeft, rewardId, type, value] :
       player.world.db.Select<int, MailSubject, int64_t, int, Vask::RewardType, int>(
           "SELECT id, subject, expiry - ?2, rewardId, rewardType, rewardValue FROM mail "
           "WHERE account = ?1 AND expiry > ?2 ORDER BY id DESC",
           player.id, player.world.calendar.now.Seconds())) {
    // The type and value also stand in for a row that has left the table since.
    const RewardEntity* row = player.world.tables.GetReward(rewardId);
    // A row still in the table wins over the stored type and value, so mail already sent follows
    // changes to that row.
    mails.push_back(
        {id, subject, secondsLeft, row != nullptr ? *row : RewardEntity{.rewardType = type, .rewardValue = value}});
  }
  return mails;
}

void RemoveMail(Player& player, const Mail& mail) { player.world.db.Run("DELETE FROM mail WHERE id = ?", mail.id); }

// The exact complement of the test in `MailOf`: mail with expiry 1000 has one second left at 999,
// and at 1000 is both hidden and removable.
void RemoveExpiredMail(Player& player) {
  player.world.db.Run("DELETE FROM mail WHERE account = ? AND expiry <= ?", player.id,
                      player.world.calendar.now.Seconds());
}

}  // namespace Server
