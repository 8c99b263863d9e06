/*
 * Buys and opens boxes through the lobby's own screens, then checks what the player sees, what was
 * posted and what the account holds. A box bought in the shop or paid for with tickets leads to
 * the reveal, where each tap opens one entry, and from there to a grid of everything gained. Where
 * a test needs certain cards it scripts the reply before buying. The money and tickets in a reply
 * are new totals, so a gain is that total less what the account held. Missions have to be watched
 * before the draw that they are to count.
 */
#include "cards/ShopJourney.h"
#include "cards/draw/CardDrawConfirmUI.h"
#include "cards/draw/FreeGachaDropRateUI.h"
#include "cards/draw/FreeGachaUI.h"
#include "engine/controls/ProgressBar.h"
#include "engine/motion/Animator.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

// Generals outside the starter deck.
constexpr int kRare = 5;
constexpr int kHero = 7;
constexpr int kLegend = 10;

class DrawTest : public ShopJourney {
 protected:
  void OpenTicketDraw(const AccountSeed& seed) {
    SetUpWith(seed);
    Tap("LobbyBattleUI::OnGotchaTicketButton");
  }

  // Two seconds outlast the opening: a card appears between 1.3 and 1.6 seconds after the tap.
  // When no entry is left, the same tap moves on to the grid.
  void RevealNext() {
    Tap("CardDrawConfirmUI::OnConfirmDraw");
    TickSeconds(2);
  }

  void SkipToGrid() {
    Tap("CardDrawConfirmUI::OnSkipButton");
    TickSeconds(1);
  }

  // Finds the clip through the first animator below the reveal screen, so that screen must exist
  // already. The result is a view that owns no text; compare it at once.
  static std::string_view BoxClip() {
    return Lobby().cardDrawUI_->cardDrawConfirmUI_->GetNode().GetInChildren<Animator>()->CurrentClip();
  }
};

TEST_F(DrawTest, ABoxIsPaidOnceRevealedEntryByEntryAndKept) {
  EnterShop({.gold = 100});
  WatchMissions({MissionType::GotchaBoxSilverGetCnt, MissionType::SilverGetCnt, MissionType::GoldGetCnt});
  const int copiesBefore = CopiesOwned();

  Tap("ShopUI::OnGotchaBoxBuyButton", 1);
  EXPECT_THAT(TextsOf("countText_"), testing::IsSupersetOf({"X24", "X8", "X1", "500", "5%"}));
  // Both taps land before any reply, and the single post below shows that the second one buys
  // nothing.
  DoubleTap("buyButton");
  Settle();
  ASSERT_EQ(Posts(&Api::generalGachaApi).size(), 1u);
  EXPECT_EQ(TextOf("cashGoldText_"), "20");
  EXPECT_FALSE(IsShown("ShopGotchaBoxUI"));
  EXPECT_EQ(Counted(MissionType::GotchaBoxSilverGetCnt), 1);
  EXPECT_EQ(Counted(MissionType::SilverGetCnt), 500);
  EXPECT_EQ(Counted(MissionType::GoldGetCnt), 0);

  // The number of entries depends on what the server deals, so it is read from the screen instead
  // of being fixed here.
  const int entries = std::stoi(TextOf("confirmCntText_"));
  for (int left = entries - 1; left >= 0; --left) {
    RevealNext();
    EXPECT_EQ(TextOf("confirmCntText_"), std::to_string(left));
    // The silver comes last and has no card to show. With 4 entries the loop expects 3, 2, 1 and 0
    // left, and the card slot is hidden only at 0.
    EXPECT_EQ(IsShown("cardInfoSlot_"), left > 0);
  }
  EXPECT_EQ(TextOf("moneyCntText_"), "500");
  RevealNext();
  EXPECT_EQ(std::ssize(Views("drawItemSlotControls_")), entries);
  Tap("CardDrawResultUI::OnConfirmButton");
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);

  const int copies = CopiesOwned();
  // The popup promised 24, 8 and 1 copies, which makes 33. The draw may hold more, so this is a
  // lower bound.
  EXPECT_GE(copies, copiesBefore + 33);
  // Logging in again reads the account back from the server, which proves that the gain was not
  // just counted on the client.
  RestartAndLogIn();
  EXPECT_EQ(CopiesOwned(), copies);
  EXPECT_EQ(Me().cashGold_, 20);
  EXPECT_EQ(Me().moneySilver_, 500);
}

TEST_F(DrawTest, TheTicketsBoundTheCountAndPayForIt) {
  OpenTicketDraw({.tickets = 125});
  const auto chestLit = [] { return Lobby().GetNode().Find("ticketRedDot_")->IsActive(); };
  EXPECT_TRUE(chestLit()) << "the chest tells of a draw that the tickets pay for";
  WatchMissions({MissionType::GotchaBoxFreeGetCnt});
  Tap("FreeGachaUI::OnMinusButton");
  EXPECT_EQ(TextOf("ticketText_"), "125/40");
  // A draw costs 40 tickets, so 125 pay for three. The taps beyond the third draw must leave the
  // price at 120.
  for (int i = 0; i < 4; ++i) Tap("FreeGachaUI::OnPlusButton");
  EXPECT_EQ(TextOf("ticketText_"), "125/120");
  EXPECT_EQ(Views("drawCntIcons_").size(), 3u);

  const Rect bar = View("drawTicketCntBar_").rect;
  // The drags end one unit inside the bar's edges, which is enough to reach the smallest and the
  // largest count.
  Drag(bar.Center(), {bar.min.x + 1, bar.Center().y});
  EXPECT_EQ(TextOf("drawCntText_"), "x1");
  Drag(bar.Center(), {bar.max.x - 1, bar.Center().y});
  EXPECT_EQ(TextOf("drawCntText_"), "x3");
  // Goes down to two draws, so that the 3 posted below can only come from the max button.
  Tap("FreeGachaUI::OnMinusButton");

  DoubleTap("maxButtonText_");
  Settle();
  ASSERT_EQ(Posts(&Api::generalGachaApi).size(), 1u);
  EXPECT_EQ(Posts(&Api::generalGachaApi)[0]["count"], "3");
  // Three draws take 120 of the 125 tickets. The 5 left do not pay for another, so the chest goes
  // dark.
  EXPECT_EQ(Me().gotchaTicketCnt_, 5);
  EXPECT_FALSE(chestLit());
  EXPECT_EQ(Counted(MissionType::GotchaBoxFreeGetCnt), 3);
  SkipToGrid();
  const auto counts = TextsOf("countText_");
  EXPECT_THAT(counts, testing::IsSupersetOf({"X9", "X900"}));
  Back();

  Tap("LobbyBattleUI::OnGotchaTicketButton");
  EXPECT_EQ(TextOf("ticketText_"), "<color=red>5</color>/40");
  // The client refuses this by itself: the number of posts stays at the one from before.
  Tap("FreeGachaUI::OnOpenGotchaBox");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NOT_ENOUGH_SOUL));
  EXPECT_EQ(Posts(&Api::generalGachaApi).size(), 1u);
}

TEST_F(DrawTest, ARefusedOrUnreadableDrawChangesNothingAndCanBeTriedAgain) {
  OpenTicketDraw({.tickets = 1000});
  WatchMissions({MissionType::GotchaBoxFreeGetCnt});
  // The first reply is a refusal. The second reports success, but its general has no count, so
  // none of its sevens may reach the account.
  for (const char* reply :
       {R"({"result":1})", R"({"result":0,"cashGold":7,"moneySilver":7,"gotchaTicket":7,"generals":[{"id":1}]})"}) {
    Script(&Api::generalGachaApi, reply);
    Tap("FreeGachaUI::OnMaxButton");
    Settle();
    EXPECT_NE(Toast(), "");
    // 1000 tickets would pay for 25 draws, but the max button stops at ten, which cost 400.
    EXPECT_EQ(TextOf("ticketText_"), "1000/400");
    EXPECT_EQ(Me().cashGold_, 0);
    EXPECT_EQ(Me().gotchaTicketCnt_, 1000);
    EXPECT_EQ(Counted(MissionType::GotchaBoxFreeGetCnt), 0);
  }
  // A second post shows that the first failure left the button working.
  EXPECT_EQ(Posts(&Api::generalGachaApi).size(), 2u);
}

TEST_F(DrawTest, AReplyClosesOnlyItsOwnScreenAndCountsWhatWasSent) {
  OpenTicketDraw({.tickets = 400});
  WatchMissions({MissionType::GotchaBoxFreeGetCnt});
  FreeGachaUI& draw = *Lobby().cardDrawUI_;
  // The handlers are called directly so that all three run before the reply is dealt with. One
  // draw is sent, then the count on screen rises to two and the rates open on top.
  draw.OnOpenGotchaBox();
  draw.OnPlusButton();
  draw.OnHelpButton();
  Settle();
  // One draw was posted, so one is counted, whatever the screen says by now.
  EXPECT_EQ(Counted(MissionType::GotchaBoxFreeGetCnt), 1);

  // Leaves the reveal for the grid, the next step leaves the grid for the rates, and the last
  // closes those. Nothing is under them, because the reply closed the ticket screen although it
  // was not on top.
  Back();
  EXPECT_TRUE(IsShown("CardDrawResultUI"));
  Back();
  EXPECT_EQ(Lobby().TopPopupUI(), Lobby().freeGachaDropRateUI_.Get());
  Back();
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

TEST_F(DrawTest, TheRevealKeepsItsPaceAndTellsALegendApart) {
  EnterShop({.silver = 1000, .cards = {{kRare, 3, 1, 0}}});
  // Four generals and some gold make three entries: the two rows of general 5 are merged, the
  // unknown id 99999 is dropped, and silver that did not grow has no entry.
  ScriptDraw(R"({"id":10,"count":1},{"id":5,"count":2},{"id":99999,"count":4},{"id":5,"count":3})", 50, 0);
  BuyBox(0);
  EXPECT_EQ(TextOf("confirmCntText_"), "3");
  EXPECT_FALSE(IsShown("drawItemSlot_"));

  Tap("CardDrawConfirmUI::OnConfirmDraw");
  EXPECT_EQ(BoxClip(), "DrawLegend");
  TickSeconds(0.3f);
  // A tap while the box is opening must neither use up an entry nor bring the card forward. The
  // count stays at 2, and the card is still hidden 1.3 seconds after the first tap.
  Tap("CardDrawConfirmUI::OnConfirmDraw");
  EXPECT_EQ(TextOf("confirmCntText_"), "2");
  TickSeconds(1);
  EXPECT_FALSE(IsShown("drawItemSlot_"));
  TickSeconds(0.3f);
  EXPECT_EQ(TextOf("drawItemSlot_/details/Image/nameText_"), LocalText(Data().GetGeneral(kLegend)->nameLocalId));
  EXPECT_TRUE(IsShown("newIcon_"));
  EXPECT_TRUE(IsShown("drawItemSlot_/legendEffect_"));

  RevealNext();
  EXPECT_FALSE(IsShown("newIcon_"));
  EXPECT_EQ(TextOf("classText_"), "Class Lv. 3");
  // The account held 1 copy and the merged entry brings 2 + 3, hence 6.
  EXPECT_EQ(TextOf("haveCardCntText_"), fmt::format("6/{}", Data().GetCardGrowthInfo(3)->nextLevelNeedCnt[1]));

  Tap("CardDrawConfirmUI::OnConfirmDraw");
  EXPECT_EQ(BoxClip(), "DrawNormal") << "gold is framed like a legend, but is none";
  SkipToGrid();
  EXPECT_THAT(TextsOf("drawItemSlotControls_/Image/countText_"), ElementsAre("X1", "X5", "X50"));
}

TEST_F(DrawTest, TapsStillGoingAtBuyRevealNothingUntilThePlayerPauses) {
  EnterShop({.silver = 1000});
  ScriptDraw(R"({"id":10,"count":1},{"id":5,"count":2},{"id":5,"count":3})", 50, 0);
  Tap("ShopUI::OnGotchaBoxBuyButton", 0);
  // The qualifier is needed because the fixture's own Look, which takes a name, hides this one.
  Journey::Look();
  // The box arrives where Buy stood, under an impatient player's taps.
  const Engine::Vec2 buy = View("buyButton").rect.Center();
  for (int tap = 0; tap < 12; ++tap) {
    TapAt(buy);
    Tick(3);
  }
  ASSERT_TRUE(IsShown("CardDrawConfirmUI"));
  EXPECT_EQ(TextOf("confirmCntText_"), "3") << "a tap meant for Buy opened the box";
  EXPECT_FALSE(BoxClip().starts_with("Draw"));

  Journey::Look();
  Tap("CardDrawConfirmUI::OnConfirmDraw");
  EXPECT_EQ(TextOf("confirmCntText_"), "2") << "the tap after a pause opens it";
}

TEST_F(DrawTest, AClassThatNeedsNoCopiesShowsAFullBar) {
  EnterShop({.silver = 1000, .cards = {{kRare, 3, 0, 0}}});
  // The only growth row left asks for no copies. With none owned either, the bar would have to
  // divide 0 by 0, so a full bar is expected instead.
  Data().g_cardGrowthTable = Table(std::vector{CardGrowthInfo{.classLevel_ = 3}});
  ScriptDraw(R"({"id":5,"count":0})", 0, 0);
  BuyBox(0);
  RevealNext();
  EXPECT_EQ(TextOf("haveCardCntText_"), "0/0");
  EXPECT_EQ(Lobby().cardDrawUI_->cardDrawConfirmUI_->GetNode().GetInChildren<ProgressBar>()->Value(), 1);
}

TEST_F(DrawTest, ASkippedRevealLeavesNothingBehindForTheNext) {
  EnterShop({.silver = 2000});
  // The reply leaves 1000 silver, which pays for the second box.
  ScriptDraw(R"({"id":10,"count":1})", 0, 1000);
  BuyBox(0);
  Tap("CardDrawConfirmUI::OnConfirmDraw");
  // Leaves in the middle of the opening, first to the grid and then out of it. The next box must
  // start without the old card and without the darkened background.
  Back();
  Back();
  BuyBox(0);
  TickSeconds(2);
  EXPECT_FALSE(IsShown("drawItemSlot_"));
  EXPECT_FALSE(View("CardDrawConfirmUI/gotchaAni_/dark").onScreen);
}

TEST_F(DrawTest, TheGridPagesAndReportsSurplusCardsBeyond32Bits) {
  constexpr int64_t kFortune = 5'000'000'000;
  // General 11 is already at the highest class, so its copies count as surplus and take no cell.
  // That leaves generals 12 to 31 and the silver: 21 cells on two pages of 20.
  EnterShop({.silver = 1000, .cards = {{11, DataMgr::MAX_CLASS_LEVEL, 0, 0}}});
  WatchMissions({MissionType::SilverGetCnt});
  std::string generals = R"({"id":11,"count":100000})";
  for (int id = 12; id < 32; ++id) generals += fmt::format(R"(,{{"id":{},"count":{}}})", id, id);
  ScriptDraw(generals, 0, kFortune + 1000);
  BuyBox(0);
  // The gain of 5,000,000,000 does not fit the mission's int, so progress stops at the largest int
  // instead of wrapping round.
  EXPECT_EQ(Counted(MissionType::SilverGetCnt), std::numeric_limits<int>::max());
  SkipToGrid();
  EXPECT_EQ(Views("drawItemSlotControls_").size(), 20u);
  EXPECT_THAT(TextsOf("cardOverCntTexts_"), ElementsAre("x0", "x0", "x0", "x100000"));
  // 100,000 surplus copies at 40,000 silver each, again more than a signed 32-bit number holds.
  EXPECT_EQ(TextOf("silverCntText_"), "4,000,000,000");

  Tap("CardDrawResultUI::OnRightButton");
  Tap("CardDrawResultUI::OnLeftButton");
  EXPECT_EQ(TextOf("pageText_"), "2/2") << "a second turn comes too soon";
  EXPECT_THAT(TextsOf("drawItemSlotControls_/Image/countText_"), ElementsAre("X5000000000"));
  EXPECT_FALSE(IsShown("drawItemSlotControls_/faceIcon_"));

  TickSeconds(0.5f);
  Tap("CardDrawResultUI::OnLeftButton");
  // Cells are reused from page to page, so the one that held silver must get its card background
  // back and lose the silver icon.
  EXPECT_EQ(Views("drawItemSlotControls_/slotBg_").size(), 20u) << "the cell that showed silver is a card again";
  EXPECT_FALSE(IsShown("drawItemSlotControls_/silverIcon_"));

  Back();
  // A draw with no gain at all goes straight to a grid without pages, and the surplus box stays
  // hidden.
  ScriptDraw("", 0, 0);
  BuyBox(0);
  RevealNext();
  EXPECT_EQ(TextOf("pageText_"), "1/0");
  EXPECT_FALSE(IsShown("maxCardOverSlot_"));
}

TEST_F(DrawTest, DropRatesShowTheTableAndBlankWhatItLacks) {
  EnterShop({});
  Tap("ShopUI::OnGotchaInfoButton");
  Tick();
  EXPECT_EQ(TextOf("boxNameText_"), "Bronze Chest");
  EXPECT_THAT(TextsOf("cntTexts_"), testing::IsSupersetOf({"12(6)", "3(1)", "0", "24(4)"}));
  EXPECT_THAT(TextsOf("ratesTexts_"), testing::IsSupersetOf({"100%", "0%", "1%", "5%"}));
  EXPECT_THAT(TextsOf("silverText_"), testing::IsSupersetOf({"+0", "+500", "+1,500"}));
  Back();

  // The table now has one box with one rate. Each figure without a row must be blank, not left
  // over from the first visit, so a single figure remains once the blanks are erased.
  Data().g_GachaDropInfoTable = Table<GachaDropBoxInfo>({{.id = 1, .silver = 7, .gachaRateList = {{2, 0, 30}}}});
  Tap("ShopUI::OnGotchaInfoButton");
  Tick();
  auto figures = TextsOf("cntTexts_");
  std::erase(figures, "");
  EXPECT_THAT(figures, ElementsAre("2"));
}

class DrawScreensTest : public DrawTest, public testing::WithParamInterface<LanguageType> {};

TEST_P(DrawScreensTest, AreSound) {
  // The language number is added to each name, which keeps the pictures of one language from
  // replacing those of another.
  const auto look = [](std::string_view name) { Look(fmt::format("{}{}", name, static_cast<int>(GetParam()))); };
  SetUpWith({.gold = 5000, .silver = 5000, .tickets = 290, .cards = {{11, DataMgr::MAX_CLASS_LEVEL, 0, 0}}});
  UseLanguage(GetParam());
  Tap("LobbyBattleUI::OnGotchaTicketButton");
  for (int i = 0; i < 3; ++i) Tap("FreeGachaUI::OnPlusButton");
  look("TicketDraw");
  Tap("FreeGachaUI::OnHelpButton");
  Tick();
  look("TicketRates");
  CloseScreens();

  OpenPage(LobbyPage::Shop);
  look("ShopTop");
  Tap("ShopUI::OnGotchaInfoButton");
  Tick();
  look("ShopRates");
  Back();
  Tap("ShopUI::OnSilverBuyButton", 2);
  TickSeconds(2);
  look("ShopEnd");
  Tap("ShopUI::OnGotchaBoxBuyButton", 4);
  look("ShopBox");

  std::string generals =
      fmt::format(R"({{"id":{},"count":2}},{{"id":{},"count":1}},{{"id":11,"count":1}})", kHero, kLegend);
  // Twenty more generals, with counts from 1 to 7, fill the grid beyond its first page.
  for (int id = 12; id < 32; ++id) generals += fmt::format(R"(,{{"id":{},"count":{}}})", id, id % 7 + 1);
  ScriptDraw(generals, 5000, 123456);
  Tap("ShopGotchaBoxUI::OnBuyButton");
  TickSeconds(1);
  look("RevealClosed");
  for (const std::string entry : {"Hero", "Legend"}) {
    Tap("CardDrawConfirmUI::OnConfirmDraw");
    // At 0.9 seconds the card is still on its way; 1.2 seconds later it has been revealed.
    TickSeconds(0.9f);
    look("Flight" + entry);
    TickSeconds(1.2f);
    look("Reveal" + entry);
  }
  while (TextOf("confirmCntText_") != "0") RevealNext();
  look("RevealSilver");
  SkipToGrid();
  look("Grid");
  Tap("CardDrawResultUI::OnRightButton");
  TickSeconds(1);
  look("GridEnd");
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawScreensTest,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace
}  // namespace Testing
