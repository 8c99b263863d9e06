/*
 * Drives the shop page through daily offers, rerolls, boxes and silver packs, and checks the
 * client's account, the posts and the screen after each. Offers are read or dealt directly on the
 * server, after which the client has to fetch its list again; scripted replies stand in where a
 * test needs exact rows. Settle lets replies arrive, so whatever is called before it is still in
 * flight together. Tests that log in again afterwards prove that the server holds the same result.
 */
#include "cards/ShopJourney.h"
#include "cards/shop/ShopUI.h"
#include "core/services/PlaceholderAds.h"
#include "server/rules/Dailies.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

// Rows of the shop table.
constexpr int kFreeBox = 101;
constexpr int kFreeSilver = 102;
constexpr int kCardsForSilver = 1001;  // slot 2
constexpr int kCardsForGold = 1007;    // slot 4

class ShopTest : public ShopJourney {
 protected:
  /// Today's offers, as the server holds them.
  std::vector<const ShopInfo*> Offers() {
    // The rows are pointers into the client's shop table, found by the id of each server offer.
    // Comparing two lists therefore compares rows by address, and the pointers hold only as long
    // as that table is not replaced.
    std::vector<const ShopInfo*> rows;
    WithAccount(ServerOf(GetPilot().GetGame()), "Tester", [&](Server::Player& player) {
      for (const auto& offer : Server::DailyOffersOf(player)) rows.push_back(Data().GetShopInfo(offer.row->id));
    });
    return rows;
  }

  /// Has the server deal until the free gift is that row.
  void DealGift(int id) {
    // The gift is the first offer. The loop ends only when the wanted row comes up, so the id must
    // be one that this slot can be dealt.
    WithAccount(ServerOf(GetPilot().GetGame()), "Tester", [&](Server::Player& player) {
      while (Server::DailyOffersOf(player).front().row->id != id) Server::DealDailyOffers(player, Server::kGiftSlot);
    });
    // The server was changed behind the client's back, so the page shows the new gift only after a
    // fresh list.
    FetchList();
  }

  void FetchList() {
    Lobby().shopUI_->SendShopList();
    Settle();
  }

  void ScriptList(int season, std::string_view products) {
    // The counters and times all differ, so a value that lands in the wrong field shows up. The
    // products are the inside of a JSON array.
    Script(
        &Api::shopProductListApi,
        fmt::format(R"({{"result":0,"resetDayProductMoneyCnt":1,"resetDayProductADCnt":2,"chargeCoOpStaminaAdCnt":3,)"
                    R"("seasonPassTime":4000,"chargeStaminaAdCnt":5,"chargeCoOpStaminaCnt":6,)"
                    R"("resetRemainingTime":7000,"seasonID":{},"products":[{}]}})",
                    season, products));
    FetchList();
  }

  // Category 3 is the one whose products the daily slots show; another category serves to test
  // that a row is passed over.
  static std::string Product(int id, int purchases = 0, int category = 3) {
    return fmt::format(R"({{"productID":{},"category":{},"purchaseCnt":{}}})", id, category, purchases);
  }

  void BuyDaily(int slot) {
    Tap("ShopUI::OnDayBuyButton", slot);
    Tap("PopupControlUI::OnConfirmButton");
    Settle();
  }

  void RerollForSilver() {
    Tap("ShopUI::OnShopResetButton");
    Tap("PopupControlUI::OnConfirmButton");
    Settle();
  }

  static std::vector<std::string> PricesShown() { return TextsOf("product_/price_/priceText_"); }
};

TEST_F(ShopTest, ADailyProductIsBoughtOnceAndStaysBought) {
  EnterShop({.gold = 1000, .silver = 10000});
  WatchMissions({MissionType::BuyDayProduct});
  const ShopInfo& offer = *Offers()[2];
  // Worked out before the purchase, while the offer is still the one in the slot.
  const int copies = CopiesOwned() + offer.productList[0].cnt;

  Tap("ShopUI::OnDayBuyButton", 2);
  Look("DailyConfirm");
  // The second tap falls on the same button before the reply, and must not buy the product again.
  DoubleTap("shopConfirmState_/Row/Button");
  Settle();
  ASSERT_EQ(Posts(&Api::purchaseShopApi).size(), 1u);
  EXPECT_TRUE(IsShown("CardDrawResultUI"));
  // The offer costs 500 of the 10,000 silver.
  EXPECT_EQ(TextOf("moneySilverText_"), "9,500");
  EXPECT_EQ(CopiesOwned(), copies);
  EXPECT_EQ(Counted(MissionType::BuyDayProduct), 1);

  RestartAndLogIn();
  OpenPage(LobbyPage::Shop);
  EXPECT_EQ(CopiesOwned(), copies);
  EXPECT_EQ(Views("boughtMark_").size(), 1u);
  Look("DailyBought");
  // Clears the record, so that the empty list expected below speaks only of the tap on the product
  // already bought. The client turns that down without asking the server.
  ForgetPosts();
  Tap("ShopUI::OnDayBuyButton", 2);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_ALREADY_BUY_PRODUCT));
  EXPECT_TRUE(PostedInOrder({}));
}

TEST_F(ShopTest, FreeSilverNeedsNoConfirmationAndNoGrid) {
  EnterShop({});
  DealGift(kFreeSilver);
  // The tab is marked as long as the gift has not been taken, and loses the mark at the end.
  EXPECT_TRUE(IsShown("shopTabMark"));
  DoubleTap("dayProductSlots_");
  Settle();
  EXPECT_EQ(Posts(&Api::purchaseShopApi).size(), 1u);
  EXPECT_EQ(Me().moneySilver_, 500);
  EXPECT_EQ(Views("FlyingSilver").size(), 3u);
  // Neither a confirmation nor a grid may be left open: the silver just flies to its counter.
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  EXPECT_FALSE(IsShown("shopTabMark"));
}

TEST_F(ShopTest, TheFreeBoxIsDrawnAndMarked) {
  EnterShop({});
  DealGift(kFreeBox);
  WatchMissions({MissionType::BuyDayProduct, MissionType::GotchaBoxBronzeGetCnt});
  // A box as gift goes through the box popup, not the plain confirmation, and counts both as a
  // daily product and as a bronze box.
  Tap("ShopUI::OnDayBuyButton", 0);
  EXPECT_EQ(TextOf("priceTag_/priceText_"), "FREE");
  Tap("ShopGotchaBoxUI::OnBuyButton");
  Settle();
  EXPECT_TRUE(IsShown("CardDrawConfirmUI"));
  EXPECT_TRUE(Me().bDayShopCompleted_[0]);
  EXPECT_EQ(Views("boughtMark_").size(), 1u);
  EXPECT_EQ(Counted(MissionType::BuyDayProduct), 1);
  EXPECT_EQ(Counted(MissionType::GotchaBoxBronzeGetCnt), 1);
}

TEST_F(ShopTest, RerollsCostSilverOrAnAdvertisementAndRunOut) {
  EnterShop({.silver = 3500});
  WatchMissions({MissionType::AdWatchCnt});
  BuyDaily(2);
  CloseScreens();
  const auto firstOffers = Offers();
  // The product took 500 of the 3,500 silver, and the three rerolls use up the other 3,000.
  for (int i = 0; i < DataMgr::MAX_DAY_SHOP_SILVER_RESET_CNT; ++i) RerollForSilver();
  EXPECT_EQ(TextOf("moneySilverText_"), "0");
  EXPECT_NE(Offers(), firstOffers);
  // New offers replace the one that was bought, so its mark has to go too.
  EXPECT_FALSE(IsShown("boughtMark_"));

  RerollForSilver();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NO_MORE_RESET));
  CloseScreens();
  Tap("ShopUI::OnShopResetButton");
  Look("Reroll");
  Tap("PopupControlUI::OnConfirmAdButton");
  TickSeconds(PlaceholderAds::kSeconds + 0.5f);
  // Three rerolls for silver and one for the advertisement. The refused one in between was not
  // posted.
  EXPECT_EQ(Posts(&Api::resetDayShopProductApi).size(), 4u);
  EXPECT_EQ(Me().dayShopAdResetCnt_, 1);
  EXPECT_EQ(Counted(MissionType::AdWatchCnt), 1);

  // Counts and prices stand for the offers on screen, which must be the same after a new login.
  const auto counts = TextsOf("product_/Image/countText_");
  const auto prices = PricesShown();
  RestartAndLogIn();
  EXPECT_EQ(TextsOf("product_/Image/countText_"), counts);
  EXPECT_EQ(PricesShown(), prices);
  EXPECT_EQ(Me().dayShopSilverResetCnt_, 3);
  EXPECT_EQ(Me().dayShopAdResetCnt_, 1);
}

TEST_F(ShopTest, TooLittleMoneyIsNamedAndCostsNothing) {
  EnterShop({.gold = 5, .silver = 5});
  const std::string noSilver = LocalText(DataMgr::TEXT_NOT_ENOUGH_SILVER);
  const std::string noGold = LocalText(DataMgr::TEXT_NOT_ENOUGH_GOLD);

  // The server judges these.
  BuyDaily(2);
  EXPECT_EQ(Toast(), noSilver);
  BuyDaily(5);
  EXPECT_EQ(Toast(), noGold);
  RerollForSilver();
  EXPECT_EQ(Toast(), noSilver);

  ForgetPosts();
  // From here on the client knows the price and refuses by itself, with a message in a popup and
  // without a post.
  for (const auto& [slot, message] : {std::pair{0, noSilver}, {1, noGold}}) {
    BuyBox(slot);
    EXPECT_EQ(TextOf("PopupControlUI/panel/msgScroll_/content/msgText_"), message);
    CloseScreens();
  }
  Tap("ShopUI::OnSilverBuyButton", 0);
  EXPECT_EQ(TextOf("PopupControlUI/panel/msgScroll_/content/msgText_"), noGold);
  EXPECT_TRUE(PostedInOrder({}));

  RestartAndLogIn();
  EXPECT_EQ(Me().cashGold_, 5);
  EXPECT_EQ(Me().moneySilver_, 5);
  EXPECT_EQ(Me().dayShopSilverResetCnt_, 0);
  EXPECT_FALSE(IsShown("boughtMark_"));
}

TEST_F(ShopTest, EachReplyIsAppliedToItsOwnProduct) {
  EnterShop({.gold = 300});
  DealGift(kFreeSilver);
  WatchMissions({MissionType::SilverGetCnt, MissionType::BuyDayProduct});
  // Both requests are sent before either reply is handled. Each reply must then find its own
  // product: the gift brings 500 silver, and the pack takes all 300 gold.
  Lobby().shopUI_->OnDayBuyButton(0);
  Lobby().shopUI_->OnSilverBuyButton(1);
  Settle();

  const int silver = 500 + Data().GetShopCategory(ShopCategory::Silver, 1)->productList[0].productValue;
  EXPECT_THAT(Me().bDayShopCompleted_, ElementsAre(true, false, false, false, false, false));
  EXPECT_EQ(Me().moneySilver_, silver);
  EXPECT_EQ(Me().cashGold_, 0);
  EXPECT_EQ(Me().eventTotalCashGold_, 300);
  EXPECT_EQ(Counted(MissionType::SilverGetCnt), silver);
  // The silver pack is no daily product, so only the gift counts.
  EXPECT_EQ(Counted(MissionType::BuyDayProduct), 1);
  // Three coins fly for the gift and five for the pack.
  EXPECT_EQ(Views("FlyingSilver").size(), 3u + 5u);
}

TEST_F(ShopTest, EveryTapOnASilverPackBuysOneWhileTheGoldLasts) {
  EnterShop({.gold = 600});
  // Unlike the other purchases, a silver pack is not limited to one request at a time. At 300 gold
  // each, 600 gold pays for two, and the third is refused.
  for (int tap = 0; tap < 3; ++tap) Lobby().shopUI_->OnSilverBuyButton(1);  // all before the first reply
  Settle();
  EXPECT_EQ(Me().cashGold_, 0);
  EXPECT_EQ(Me().moneySilver_, 2 * Data().GetShopCategory(ShopCategory::Silver, 1)->productList[0].productValue);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NOT_ENOUGH_GOLD));
}

TEST_F(ShopTest, TheGridOfAPurchaseListsCardsThenMoneyThenTokens) {
  EnterShop({.tokens = {1, 1, 1, 1, 1, 1, 1}});
  Script(&Api::purchaseShopApi,
         R"({"result":0,"cashGold":20,"moneySilver":30,"payCashGold":0,"weiRoyalLetter":1,"shuRoyalLetter":41,)"
         R"("wuRoyalLetter":0,"hanRoyalLetter":1,"otherRoyalLetter":1,"suppressionCertificate":1,)"
         R"("essenceOfPublicSentiment":51,"generals":[{"id":1,"count":2},{"id":-4,"count":9},{"id":1,"count":3}]})");
  BuyDaily(2);
  TickSeconds(1);
  // General 1 appears twice and is merged to 2 + 3 = 5, and the id -4 is dropped. Tokens arrive as
  // totals: from 1 to 41 is a gain of 40, and from 1 to 51 a gain of 50. Those that stay at 1 or
  // fall to 0 get no cell.
  EXPECT_THAT(TextsOf("drawItemSlotControls_/Image/countText_"), ElementsAre("X5", "X20", "X30", "X40", "X50"));
  EXPECT_EQ(Views("tokenImg_").size(), 2u);
  EXPECT_THAT(Me().myToken_, ElementsAre(1, 41, 0, 1, 1, 1, 51));
  Look("GridWithTokens");
}

TEST_F(ShopTest, OffersStandInTheirOwnSlotsAndTheOthersAreEmpty) {
  EnterShop({.silver = 500});
  // Only two of the four rows belong on the page: one id is unknown and one row is of another
  // category. The order of the list does not matter, as each row names its own slot.
  ScriptList(Me().seasonIndex_, fmt::format("{},{},{},{}", Product(kCardsForGold, 1), Product(424242),
                                            Product(401, 0, 4), Product(kCardsForSilver)));
  const auto slots = Views("dayProductSlots_");
  EXPECT_EQ(Views("product_").size(), 2u);
  EXPECT_TRUE(slots[4].rect.Contains(View("boughtMark_").rect.Center()));
  EXPECT_TRUE(slots[2].rect.Contains(View("price_").rect.Center()));
  EXPECT_EQ(Me().historyAdChargeCnt_, 5);
  EXPECT_EQ(Me().coopCashChargeCnt_, 6);
  // The time is already running down, hence the tolerance of one second.
  EXPECT_NEAR(Lobby().dayChangeRemainTime_, 7000, 1);

  Tap("ShopUI::OnDayBuyButton", 1);
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  BuyDaily(2);
  // The post carries the id of the shop row, not the number of the slot.
  EXPECT_EQ(Posts(&Api::purchaseShopApi).at(0)["shopID"], std::to_string(kCardsForSilver));
}

TEST_F(ShopTest, OnlyANewSeasonResetsThePassAndTakesAFifthOfThePoints) {
  EnterShop({.rankPoints = 1234});
  Me().seasonPassLevel_ = 7;
  // Checking the last entry of each list shows that the reset reaches the end.
  Me().bReceiveSeasonPassFree_.back() = Me().bReceiveCashEvent_.back() = true;
  const int untilMidnight = Me().resetRemainingTime_;

  ScriptList(Me().seasonIndex_, "");
  EXPECT_EQ(Me().seasonPassLevel_, 7);
  EXPECT_EQ(Me().pvpRankTierPoint_, 1234);
  EXPECT_EQ(Me().resetRemainingTime_, untilMidnight) << "an empty list does not tell the time";

  ScriptList(Me().seasonIndex_ + 1, "");
  EXPECT_EQ(Me().seasonPassLevel_, 0);
  EXPECT_FALSE(Me().bReceiveSeasonPassFree_.back());
  EXPECT_FALSE(Me().bReceiveCashEvent_.back());
  // Four fifths of 1234 is 987.2, cut to 987. Taking away a whole-number fifth, 246, would give
  // 988 instead.
  EXPECT_EQ(Me().pvpRankTierPoint_, 987);
  EXPECT_EQ(TextOf("tierNameText_"), LocalText(DataMgr::TEXT_PVP_TIER_1 + Data().GetTierOfPoints(987)));
}

TEST_F(ShopTest, TheEndOfThePageShowsTheFirstBoxAndTheLastPack) {
  EnterShop({});
  Lobby().shopUI_->SetScrollPosition(3200);
  Tick();
  for (const App::NodeView& slot : {View("boxSlot"), Views("silverSlot").back()}) {
    // A slot that equals its own intersection with the window is not cut off on any side.
    EXPECT_EQ(slot.rect.Intersection(slot.window), slot.rect) << slot.path;
  }
}

}  // namespace
}  // namespace Testing
