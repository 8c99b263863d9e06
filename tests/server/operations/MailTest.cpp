/*
 * Checks that claimed mail turns into the right goods, once, for its owner and before it expires.
 * Send puts a mail in the box of the account named Tester and returns the form that claims it, so
 * a test can send and claim in one expression. Rewards add up within a test, and some expected
 * values rest on what was claimed before.
 */
#include <limits>

#include "server/ServerTest.h"
#include "server/rules/Mailbox.h"

namespace Testing {
namespace {

using namespace testing;
using Vask::RewardType;

class Mail : public ServerTest {
 protected:
  /// Answers the form that claims it.
  Fields Send(RewardType type, int value) {
    int id = 0;
    Edit("Tester", [&](Player& player) {
      SendMail(player.world, player.id, Server::MailSubject::Coupon, {.rewardType = type, .rewardValue = value});
      // The tests that use the form have claimed their earlier mail by the time they send another,
      // so the front one is the mail just sent.
      id = MailOf(player).front().id;
    });
    return {{"mailID", id}};
  }
};

TEST_F(Mail, EveryKindOfRewardReachesItsPlace) {
  const GameClient client = Enter();
  const std::pair<RewardType, const char*> goods[] = {
      {RewardType::Gold, "cashGold"},
      {RewardType::Silver, "moneySilver"},
      {RewardType::CardTicket, "gotchaTicket"},
      {RewardType::WeNationToken, "weiRoyalLetter"},
      {RewardType::ChokNationToken, "shuRoyalLetter"},
      {RewardType::ONationToken, "wuRoyalLetter"},
      {RewardType::HanNationToken, "hanRoyalLetter"},
      {RewardType::GunNationToken, "otherRoyalLetter"},
      {RewardType::SuppressToken, "suppressionCertificate"},
      {RewardType::PopularToken, "essenceOfPublicSentiment"},
  };
  for (const auto& [type, key] : goods) EXPECT_EQ(client.Call(&Api::mailGainApi, Send(type, 7)).Int(key), 7) << key;

  // The value of a Card is a general's id, while that of a heroRandomCard is a number of copies,
  // all of one general.
  EXPECT_THAT(Column(client.Call(&Api::mailGainApi, Send(RewardType::Card, 18)), "generals", "class"), ElementsAre(3));
  const JsonObject heroes = client.Call(&Api::mailGainApi, Send(RewardType::heroRandomCard, 2));
  EXPECT_THAT(Column(heroes, "generals", "class"), ElementsAre(5));
  EXPECT_THAT(Column(heroes, "generals", "count"), ElementsAre(2));
  // The 7 is the silver claimed in the loop above, to which the box adds its own.
  EXPECT_EQ(client.Call(&Api::mailGainApi, Send(RewardType::GotchaCardBox, 2)).Int("moneySilver"),
            7 + Tables().GetGachaDropBoxInfo(2)->silver);
}

TEST_F(Mail, SpareCopiesBecomeSilverAndBalancesStopAtTheirTop) {
  constexpr int64_t kMostSilver = std::numeric_limits<int64_t>::max();
  // A spare copy of a general at level 20 is worth 40,000 silver, which brings the balance to one
  // below the top. The 9 silver that follow would overflow it, and only 1 is added.
  const GameClient client = Enter({.gold = 5, .silver = kMostSilver - 40'001, .cards = {{249, 20}}});
  EXPECT_EQ(client.Call(&Api::mailGainApi, Send(RewardType::Card, 249)).Int64("moneySilver"), kMostSilver - 1);
  // The copy was sold and not kept as well.
  EXPECT_EQ(Column(client.Call(&Api::GeneralListApi), "generals", "count").at(0), 0);
  EXPECT_EQ(client.Call(&Api::mailGainApi, Send(RewardType::Silver, 9)).Int64("moneySilver"), kMostSilver);
  // Gold stops at a lower top than silver: 5 and kMax together still give kMax.
  EXPECT_EQ(client.Call(&Api::mailGainApi, Send(RewardType::Gold, JsonObject::kMax)).Int("cashGold"), JsonObject::kMax);
}

TEST_F(Mail, OnlyItsOwnerClaimsAMailOnceAndInTime) {
  const GameClient client = Enter();
  const Fields gold = Send(RewardType::Gold, 5);
  // The thief's attempt must not use up the mail, as the owner claims it next.
  EXPECT_EQ(Refused(Enter({.nickName = "Thief"}), &Api::mailGainApi, gold), 1);
  client.Call(&Api::mailGainApi, gold);
  // Sent after the first is claimed, and left unclaimed to grow old.
  const Fields late = Send(RewardType::Gold, 5);
  EXPECT_EQ(Refused(client, &Api::mailGainApi, gold), 1);

  Wait(std::chrono::days(30) - std::chrono::seconds(1));
  EXPECT_THAT(Column(client.Call(&Api::mailListApi), "mails", "date"), ElementsAre(1));
  Wait(std::chrono::seconds(1));
  // The mail is already too old at exactly thirty days, one second after it was still listed.
  EXPECT_EQ(Refused(client, &Api::mailGainApi, late), 1);
}

TEST_F(Mail, ClaimingAllTakesGoldAndSilverAndLeavesTheRest) {
  const int tickets = Tables().GetAttendance(2)->RewardId;
  // This mail carries a reward id instead of a type and value, and its tickets are neither gold
  // nor silver.
  const GameClient client = Enter({.mail = {tickets}});
  Send(RewardType::Gold, 5);
  Send(RewardType::Gold, 6);
  Send(RewardType::Silver, 7);
  const JsonObject reply = client.Call(&Api::mailAllGainApi);
  // Both gold mails are counted, 5 and 6.
  EXPECT_EQ(reply.Int("cashGold"), 11);
  EXPECT_EQ(reply.Int("moneySilver"), 7);
  EXPECT_THAT(MailedRewards(client), ElementsAre(tickets));
}

}  // namespace
}  // namespace Testing
