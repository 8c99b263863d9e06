/*
 * Lists a player's mails, opens a single mail, or opens the gold and silver ones together. Both
 * ways of claiming go through Open, which grants the reward and then takes the mail away. The
 * replies are built after that, so the wallet they show already holds what was granted.
 */
#include <algorithm>

#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Mailbox.h"

namespace Server {
using Vask::RewardType;
namespace {

// A reward with a non-zero id goes out as TableRow whatever its own type says: id 7 with type Gold
// is sent as TableRow, id 0 with type Gold as Gold.
Reply Describe(const Player& player, const Mail& mail) {
  const RewardEntity& reward = mail.reward;
  const Reply line{{"rewardType", static_cast<int>(reward.id != 0 ? RewardType::TableRow : reward.rewardType)},
                   {"rewardId", reward.id},
                   {"rewardCount", reward.rewardValue},
                   {"rewardGain", 0}};
  return {{"mailID", mail.id},
          {"type", 0},
          {"content", player.world.tables.GetText(static_cast<int>(mail.subject), player.language)},
          {"date", mail.secondsLeft},
          {"rewards", std::vector<Reply>{line}}};
}

Reply List(Player& player, const Form&) {
  return {{"mails", ListOf(MailOf(player), [&](const Mail& mail) { return Describe(player, mail); })}};
}

Haul Open(Player& player, const Mail& mail) {
  Haul haul;
  Grant(player, mail.reward, haul);
  RemoveMail(player, mail);
  return haul;
}

Reply ClaimOne(Player& player, const Form& form) {
  // The list is held in a local because the iterator found in it is still used by Open.
  const std::vector<Mail> mails = MailOf(player);
  const auto mail = std::ranges::find(mails, form.Int("mailID"), &Mail::id);
  Require(mail != mails.end(), "the player has no such mail");
  const Haul haul = Open(player, *mail);
  return HaulView(player, haul) + WalletView(player) + StaminaView(player);
}

/// The game reads only gold and silver from this reply, so every other mail is left to be opened by itself.
Reply ClaimAll(Player& player, const Form&) {
  for (const Mail& mail : MailOf(player)) {
    if (mail.reward.rewardType == RewardType::Gold || mail.reward.rewardType == RewardType::Silver) Open(player, mail);
  }
  return WalletView(player);
}

}  // namespace

void AddMailRoutes(Routes& routes) {
  routes.Add(&Api::mailListApi, List);
  routes.Add(&Api::mailGainApi, ClaimOne);
  routes.Add(&Api::mailAllGainApi, ClaimAll);
}

}  // namespace Server
