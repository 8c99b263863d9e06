/*
 * Tests the daily offers, card boxes, rerolls and tutorial reward of the shop. Most tests send
 * purchases as a client and compare the balances and cards in the replies with the game tables;
 * the drop-rate test calls the drawing rule directly. Funds are chosen to fall just short or come
 * out even, so a wrong price shows up as a wrong result code or balance.
 */
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "server/ServerTest.h"
#include "server/rules/Rewards.h"

namespace Testing {
namespace {

using namespace testing;
using Vask::CardGrade;
using Vask::ShopCategory;

// Ticket boxes are requested as this number plus their index, so 1001 is the ticket box with index
// 1.
constexpr int kFirstTicketBox = 1000;

// A box sold in the shop needs the ID of the offer that sells it, while ticket boxes are drawn
// with offer 0.
GameClient::Fields Draw(int box, int offer, int count = 1) {
  return {{"productID", box}, {"shopID", offer}, {"count", count}};
}

class Shop : public ServerTest {
 protected:
  static std::vector<int> Offers(const GameClient& client, const char* key = "productID") {
    return Column(client.Call(&Api::shopProductListApi), "products", key);
  }
  static const Vask::ShopInfo& BoxOffer(int slot) { return *Tables().GetShopCategory(ShopCategory::Gotcha, slot); }
  // Box and offer come from the same table row, which makes the request honest. The forged orders
  // further down break that pairing.
  static Fields BuyBox(int slot) { return Draw(BoxOffer(slot).productList[0].productValue, BoxOffer(slot).id); }
  static int GradeOf(int general) { return Tables().GetGeneral(general)->rank; }
};

TEST_F(Shop, EachOfTodaysOffersIsSoldOnceAtItsPrice) {
  const GameClient client = Enter({.gold = 5000, .silver = 5000});
  const std::vector<int> offers = Offers(client);
  ASSERT_THAT(offers, SizeIs(6));
  // The first offer is bought ahead of the loop because its reply supplies the balances against
  // which the next purchase is measured.
  JsonObject before = client.Call(&Api::purchaseShopApi, {{"shopID", offers[0]}});
  for (int slot = 1; slot < 6; ++slot) {
    const Vask::ShopInfo& offer = *Tables().GetShopInfo(offers[slot]);
    EXPECT_EQ(offer.condition, slot);
    const JsonObject after = client.Call(&Api::purchaseShopApi, {{"shopID", offer.id}});
    const char* currency = offer.priceType == Vask::ShopPriceType::Gold ? "cashGold" : "moneySilver";
    EXPECT_EQ(before.Int(currency) - after.Int(currency), offer.price);
    // Gold spent is added to payCashGold. For an offer priced in silver both differences are 0, so
    // the check holds for either currency.
    EXPECT_EQ(after.Int("payCashGold") - before.Int("payCashGold"), before.Int("cashGold") - after.Int("cashGold"));
    // Offer ranks count from 1 and card grades from 0, so an offer of rank 3 must deliver a card
    // of grade 2.
    EXPECT_EQ(GradeOf(Column(after, "generals", "id").at(0)), offer.rank - 1);
    before = after;
  }
  EXPECT_THAT(Offers(client, "purchaseCnt"), Each(1));
  for (const int offer : offers) EXPECT_EQ(Refused(client, &Api::purchaseShopApi, {{"shopID", offer}}), 1);
}

TEST_F(Shop, ForgedAndUnpaidOrdersAreRefused) {
  // At 40 tickets a draw, the price the ticket test below works out to, two draws need 80, and 79
  // is one short.
  const GameClient client = Enter({.tickets = 79});
  const int pack = Tables().GetShopCategory(ShopCategory::Silver, 0)->id;
  const int starterOffer = 1030;
  // If the starter offer were on today's list, its refusal below would prove nothing about offers
  // that are not.
  ASSERT_THAT(Offers(client), Not(Contains(starterOffer)));
  // Result 2 means the player cannot pay, 1 that the offer is not available to them.
  for (const auto& [offer, result] : {std::pair{pack, 2}, {Offers(client)[5], 2}, {starterOffer, 1}, {999'999, 1}}) {
    EXPECT_EQ(Refused(client, &Api::purchaseShopApi, {{"shopID", offer}}), result) << offer;
  }
  EXPECT_EQ(Refused(client, &Api::generalGachaApi, BuyBox(0)), 2);
  EXPECT_EQ(Refused(client, &Api::generalGachaApi, Draw(kFirstTicketBox, 0, 2)), 2);

  // With plenty of each currency, the refusals that follow can no longer be put down to lack of
  // funds.
  Edit("Tester", [](Player& player) {
    for (const Currency each : {Currency::Gold, Currency::Silver, Currency::Tickets}) player.Earn(each, 99'999);
  });
  // The orders mix a box with another offer, ask for two of a shop box, leave out the offer, pick
  // a ticket box without the rank points the ticket test supplies, or use a count of 11, -1 or 0.
  const Fields forged[] = {Draw(5, BoxOffer(0).id),
                           Draw(1, BoxOffer(0).id, 2),
                           Draw(1, pack),
                           Draw(5, 0),
                           Draw(kFirstTicketBox + 1, 0),
                           Draw(kFirstTicketBox, 0, 11),
                           Draw(kFirstTicketBox, 0, -1),
                           Draw(kFirstTicketBox, 0, 0)};
  // The pointer difference prints the index of the order that got through.
  for (const Fields& draw : forged) EXPECT_NE(Refused(client, &Api::generalGachaApi, draw), 0) << &draw - forged;
}

TEST_F(Shop, RerollsAreLimitedAndBringNoSecondGift) {
  // A reroll costs 1000 silver, so 999 is one short.
  const GameClient client = Enter({.silver = 999});
  const Fields silver{{"payType", 1}};
  const Fields advertisement{{"payType", 2}};
  EXPECT_EQ(Refused(client, &Api::resetDayShopProductApi, silver), 2);

  const std::vector<int> before = Offers(client);
  // The balance is read after the first offer has been bought, so whatever that purchase changes
  // is already in it.
  const int64_t held = client.Call(&Api::purchaseShopApi, {{"shopID", before[0]}}).Int64("moneySilver");
  Edit("Tester", [](Player& player) { player.Earn(Currency::Silver, 5000); });
  for (const Fields& pay : {silver, silver, silver, advertisement}) client.Call(&Api::resetDayShopProductApi, pay);
  const JsonObject last = client.Call(&Api::resetDayShopProductApi, advertisement);
  // Three rerolls at 1000 each come out of the 5000 earned, which leaves 2000 more than before.
  // The two paid by advertisement cost no silver.
  EXPECT_EQ(last.Int64("moneySilver"), held + 2000);
  EXPECT_NE(Column(last, "products", "productID"), before);
  // The first offer stays bought through the rerolls, while the other five can be bought again.
  EXPECT_THAT(Column(last, "products", "purchaseCnt"), ElementsAre(1, 0, 0, 0, 0, 0));
  for (const Fields& pay : {silver, advertisement}) EXPECT_EQ(Refused(client, &Api::resetDayShopProductApi, pay), 1);
}

TEST_F(Shop, TicketDrawsAddWhatTheyReport) {
  // The rank points open the box with index 1. Three draws at 40 tickets take 120 of the 125 and
  // leave 5.
  const GameClient client = Enter({.tickets = 125, .rankPoints = Tables().GetPvpTier(0)->tierNeedPoint});
  const JsonObject reply = client.Call(&Api::generalGachaApi, Draw(kFirstTicketBox + 1, 0, 3));
  const CardTicketBoxEntity& box = *Tables().GetCardTicketBoxInfo(1);
  EXPECT_EQ(reply.Int("gotchaTicket"), 5);
  EXPECT_EQ(reply.Int("cashGold"), 3 * box.gold);
  EXPECT_EQ(reply.Int("moneySilver"), 3 * box.silver);

  // Reported copies are added and owned copies subtracted, so each card must end at 0. A card that
  // was received but not reported would get a negative entry, so omissions are caught as well.
  std::map<int, int> unaccounted;
  for (const JsonObject& won : reply.Objects("generals")) unaccounted[won.Int("id")] += won.Int("count");
  EXPECT_THAT(unaccounted, Not(IsEmpty()));
  for (const JsonObject& card : client.Call(&Api::GeneralListApi).Objects("generals")) {
    unaccounted[card.Int("id")] -= card.Int("count");
  }
  EXPECT_THAT(unaccounted, Each(Pair(_, 0)));
}

TEST_F(Shop, ManyDrawsMatchTheDropRates) {
  constexpr int kDraws = 1500;
  for (const int boxId : {2, 3, 5, kFirstTicketBox + 10}) {
    const auto& lines = Tables().GetGachaDropBoxInfo(boxId)->gachaRateList;
    std::array<int, CardGrade::MAX> drops{};
    std::array<std::set<int>, CardGrade::MAX> seen;
    // Draws inside one transaction on the world, so neither price nor daily offers get in the way
    // of 1500 draws per box.
    server_->Game().Transact([&](Server::World& world) {
      for (int draw = 0; draw < kDraws; ++draw) {
        // Maps a grade to its total copies and its distinct generals within one draw.
        std::map<int, std::pair<int, std::set<int>>> byGrade;
        for (const auto& [general, copies] : DrawCards(world, boxId)) {
          byGrade[GradeOf(general)].first += copies;
          byGrade[GradeOf(general)].second.insert(general);
        }
        for (const auto& [grade, cards] : byGrade) {
          ASSERT_EQ(cards.first, lines[grade].cnt);
          ASSERT_EQ(std::ssize(cards.second), lines[grade].typeCnt);
          // Counts draws in which the grade appeared, not copies, because the drop rate applies to
          // the grade as a whole.
          ++drops[grade];
          seen[grade].insert(cards.second.begin(), cards.second.end());
        }
      }
    });
    for (int grade = 0; grade < CardGrade::MAX; ++grade) {
      const double rate = lines[grade].dropRate / 100.0;
      // Allows three standard deviations of a binomial count. At a rate of 0.5 that is 750 give or
      // take about 58; at a rate of 1 the margin is 0, so the grade must appear in each draw.
      EXPECT_NEAR(drops[grade], kDraws * rate, 3 * std::sqrt(kDraws * rate * (1 - rate))) << boxId << ' ' << grade;
      if (rate == 1) {
        // Only a grade that drops every time is drawn often enough to expect each of its generals
        // to turn up.
        EXPECT_THAT(seen[grade], SizeIs(Server::GeneralsOfGrade(Tables(), grade).size()));
      }
    }
  }
}

TEST_F(Shop, OneSeedGivesTheSameDraws) {
  const auto play = [this](const char* name) {
    // The restart puts the random numbers back to their beginning, so both players must see the
    // same offers and the same cards.
    Restart();
    const GameClient client = Enter({.nickName = name, .silver = 1000});
    return std::pair(Offers(client), Column(client.Call(&Api::generalGachaApi, BuyBox(0)), "generals", "id"));
  };
  EXPECT_EQ(play("First"), play("Second"));
}

TEST_F(Shop, TheTutorialRewardPaysOnceForABoxAndAnUpgrade) {
  GameClient client = Enter();
  EXPECT_EQ(client.Login().Int("tutorialStep"), 0);
  EXPECT_EQ(client.Call(&Api::tutorialGainApi).Int("tutorialStep"), 1);
  EXPECT_EQ(Refused(client, &Api::tutorialGainApi), 1);
  client.Call(&Api::generalGachaApi, BuyBox(0));
  // The reward covers the box and this upgrade exactly, leaving no silver.
  EXPECT_EQ(client.Call(&Api::upgradeGeneralApi, {{"generalID", 18}}).Int("moneySilver"), 0);
  // Neither the refused second claim nor the purchases move the tutorial step.
  EXPECT_EQ(client.Login().Int("tutorialStep"), 1);
}

TEST_F(Shop, TheTutorialsBoxKeepsToItsDropTableWithItsGeneralLeadingTheCards) {
  constexpr int kDaQiao = 18;
  constexpr int kNormalGeneral = 1;
  const int boxId = BoxOffer(0).productList[0].productValue;
  const auto& lines = Tables().GetGachaDropBoxInfo(boxId)->gachaRateList;
  // A newcomer gets what the box promises; one who already holds a pile of another card gets her topped up.
  for (const auto& [name, held, honest] : {std::tuple{"Newcomer", 0, true}, {"Hoarder", 40, false}}) {
    SCOPED_TRACE(name);
    GameClient client = Enter({.nickName = name, .cards = {{kNormalGeneral, 1, held, 0}}});
    client.Call(&Api::tutorialGainApi);
    std::array<int, CardGrade::MAX> drawn{};
    for (const JsonObject& card : client.Call(&Api::generalGachaApi, BuyBox(0)).Objects("generals")) {
      drawn[GradeOf(card.Int("id"))] += card.Int("count");
    }
    EXPECT_EQ(drawn[CardGrade::Normal], lines[CardGrade::Normal].cnt);
    // Compares a comparison: the newcomer's Rare count must match the table, and the hoarder's
    // must not, because topping up card 18 past a pile of 40 adds Rare copies.
    EXPECT_EQ(drawn[CardGrade::Rare] == lines[CardGrade::Rare].cnt, honest);

    // Sorted by copies in descending order, so the first entry is the largest pile. A multimap
    // keeps cards that have equal counts.
    std::multimap<int, int, std::greater<>> byCopies;
    for (const JsonObject& card : client.Call(&Api::GeneralListApi).Objects("generals")) {
      byCopies.emplace(card.Int("count"), card.Int("id"));
    }
    ASSERT_GE(byCopies.size(), 2u);
    EXPECT_EQ(byCopies.begin()->second, kDaQiao);
    // The lead must be strict, since with a tie the first place would depend on insertion order.
    EXPECT_GT(byCopies.begin()->first, std::next(byCopies.begin())->first);
    EXPECT_EQ(client.Call(&Api::upgradeGeneralApi, {{"generalID", kDaQiao}}).Int("moneySilver"), 0);
  }
}

}  // namespace
}  // namespace Testing
