#include <algorithm>

#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Dailies.h"

namespace Server {
using Vask::RewardType;
using Vask::ShopCategory;
using Vask::ShopInfo;
using Vask::ShopProductType;
namespace {

enum class RerollPay { Silver = 1, Advertisement };

constexpr int kRerollSilver = 1000;
constexpr int kMostTicketDraws = 10;
/// The general whom the tutorial has a newcomer draw, upgrade and put into the team.
constexpr int kTutorialGeneral = 18;

Reply Describe(const Player& player, const DailyOffer& offer) {
  const ShopInfo& row = *offer.row;
  return {{"productID", row.id},
          {"productName", player.world.tables.GetText(row.nameLocalId, player.language)},
          {"category", static_cast<int>(row.category)},
          {"costType", static_cast<int>(row.priceType)},
          {"costValue", row.price},
          {"limiteType", static_cast<int>(row.limit)},
          {"limiteValue", row.limitCnt},
          {"displayRate", row.displayRate},
          {"purchaseCnt", offer.bought ? 1 : 0},
          {"shopHide", 0},
          {"shopNew", 0},
          {"shopExpiryTime", player.world.calendar.SecondsLeftToday()}};
}

Reply OffersView(const Player& player) {
  return {{"products", ListOf(DailyOffersOf(player), [&](const DailyOffer& offer) { return Describe(player, offer); })},
          {"resetDayProductMoneyCnt", player.silverRerolls},
          {"resetDayProductADCnt", player.adRerolls}};
}

Reply List(Player& player, const Form&) { return OffersView(player) + SeasonView(player) + StaminaView(player); }

/// The free gift stays as it is: there is one a day.
Reply Reroll(Player& player, const Form& form) {
  if (form.Choice("payType", RerollPay::Silver, RerollPay::Advertisement) == RerollPay::Silver) {
    Require(++player.silverRerolls <= Limits::MAX_DAY_SHOP_SILVER_RESET_CNT, "no re-roll is left today");
    player.Pay(Currency::Silver, kRerollSilver);
  } else {
    Require(++player.adRerolls <= Limits::MAX_DAY_SHOP_AD_RESET_CNT, "no re-roll is left today");
  }
  DealDailyOffers(player, kGiftSlot + 1);
  return OffersView(player) + WalletView(player);
}

Currency CurrencyOf(const ShopInfo& offer) {
  return offer.priceType == Vask::ShopPriceType::Gold ? Currency::Gold : Currency::Silver;
}

const ShopInfo& PayForOffer(Player& player, int offerId) {
  const ShopInfo& offer = Known(player.world.tables.GetShopInfo(offerId));
  if (offer.category == ShopCategory::Day) {
    TakeDailyOffer(player, offer.id);
  } else {
    Require(offer.category == ShopCategory::Gotcha || offer.category == ShopCategory::Silver, "that is not on sale");
  }
  if (offer.priceType != Vask::ShopPriceType::Free) player.Pay(CurrencyOf(offer), offer.price);
  return offer;
}

RewardEntity AsReward(const Vask::ShopProductInfo& product) {
  constexpr std::array kTypes{RewardType::Silver,           RewardType::Gold,
                              RewardType::GotchaCardBox,    RewardType::Card,
                              RewardType::normalRandomCard, RewardType::rareRandomCard,
                              RewardType::heroRandomCard,   RewardType::legendRandomCard};
  return {.rewardType = kTypes.at(static_cast<int>(product.productType) - static_cast<int>(ShopProductType::Silver)),
          .rewardValue = product.productValue,
          .rewardValueEx = product.cnt};
}

Reply Buy(Player& player, const Form& form) {
  Haul haul;
  for (const auto& product : PayForOffer(player, form.Int("shopID")).productList)
    Grant(player, AsReward(product), haul);
  return HaulView(player, haul) + WalletView(player);
}

/// What the tutorial general's next class costs.
struct Lesson {
  int grade = 0;
  int copies = 0;
  int silver = 0;
};

Lesson LessonOf(const Player& player) {
  const Vask::GameTables& tables = player.world.tables;
  const int grade = Known(tables.GetGeneral(kTutorialGeneral)).rank;
  const Card card = FindCard(player, kTutorialGeneral).value_or(Card{0, tables.GetGeneralDefaultClassLevel(grade)});
  const Vask::CardGrowthInfo& growth = Known(tables.GetCardGrowthInfo(card.classLevel));
  return {grade, growth.nextLevelNeedCnt.at(grade), growth.nextLevelNeedMoney.at(grade)};
}

/// Pays for the first box of the shop and for one upgrade.
Reply PayTutorialReward(Player& player, const Form&) {
  Require(player.tutorial == TutorialStage::Unpaid, "the tutorial has been paid");
  player.tutorial = TutorialStage::BoxDue;
  const ShopInfo& box = Known(player.world.tables.GetShopCategory(ShopCategory::Gotcha, 0));
  player.Earn(CurrencyOf(box), box.price);
  player.Earn(Currency::Silver, LessonOf(player).silver);
  return Reply{{"tutorialStep", 1}} + WalletView(player);
}

/// The most copies of any general but `other` that the player will hold with these cards.
int MostCopiesBeside(const Player& player, const Haul& cards, int other) {
  int most = 0;
  for (const Card& card : CardsOf(player)) {
    if (card.general != other) most = std::max(most, card.copies);
  }
  for (const Stack& stack : cards) {
    if (stack.general != other) {
      most = std::max(most, stack.copies + FindCard(player, stack.general).value_or(Card{}).copies);
    }
  }
  return most;
}

/// The tutorial's general takes the place of the drawn stack of her grade, copies and all, so that the box keeps to
/// its drop table. The first box's figures let those copies pay for an upgrade and head the card list, where the
/// tutorial points once it has sorted by copies; a player who came to it holding more of another card gets her
/// topped up to lead.
void AddTutorialCards(Player& player, Haul& cards) {
  const Lesson lesson = LessonOf(player);
  auto stack = std::ranges::find_if(cards, [&](const Stack& drawn) {
    return Known(player.world.tables.GetGeneral(drawn.general)).rank == lesson.grade;
  });
  if (stack == cards.end()) stack = cards.emplace(stack);
  stack->general = kTutorialGeneral;
  const int held = FindCard(player, kTutorialGeneral).value_or(Card{}).copies;
  const int needed = std::max(MostCopiesBeside(player, cards, kTutorialGeneral) + 1, lesson.copies) - held;
  stack->copies = std::max(stack->copies, needed);
  player.tutorial = TutorialStage::Done;
}

Haul DrawShopBox(Player& player, int offerId, int boxId) {
  const ShopInfo& offer = PayForOffer(player, offerId);
  Require(!offer.productList.empty() && offer.productList.front().productType == ShopProductType::GotchaBox &&
              offer.productList.front().productValue == boxId,
          "that offer is not that box");
  Haul cards = DrawCards(player.world, boxId);
  if (player.tutorial == TutorialStage::BoxDue && offer.category == ShopCategory::Gotcha)
    AddTutorialCards(player, cards);
  GiveBox(player, boxId, cards);
  return cards;
}

Haul DrawWithTickets(Player& player, int boxId, int count) {
  const Vask::GameTables& tables = player.world.tables;
  // The tier that a running game holds does not fall with the points, so any tier once reached will do.
  const int tier = Known(tables.GetCardTicketBoxInfoById(boxId)).tier;
  Require(tier >= 0 && tier <= tables.GetTierOfPoints(player.bestRankPoints),
          "that is not the box of the player's tier");
  player.Pay(Currency::Tickets, count * Limits::Need_Gotcha_Ticket);
  Haul haul;
  Grant(player, {.rewardType = RewardType::GotchaCardBox, .rewardValue = boxId, .rewardValueEx = count}, haul);
  return haul;
}

Reply Draw(Player& player, const Form& form) {
  const int boxId = form.Int("productID");
  const int offerId = form.Int("shopID");
  const int count = form.Int("count", 1, offerId == 0 ? kMostTicketDraws : 1);
  const Haul haul = offerId == 0 ? DrawWithTickets(player, boxId, count) : DrawShopBox(player, offerId, boxId);
  return HaulView(player, haul) + WalletView(player);
}

}  // namespace

void AddShopRoutes(Routes& routes) {
  routes.Add(&Api::shopProductListApi, List);
  routes.Add(&Api::resetDayShopProductApi, Reroll);
  routes.Add(&Api::purchaseShopApi, Buy);
  routes.Add(&Api::generalGachaApi, Draw);
  routes.Add(&Api::tutorialGainApi, PayTutorialReward);
}

}  // namespace Server
