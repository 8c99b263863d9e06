/*
 * Drives the card detail and the awakening screen opened from it, through upgrades, previews and
 * awakenings. Most tests seed one or more cards, open one from the deck page, tap, let the reply
 * arrive, and compare the screen, the account and the requests posted. Several call a handler
 * directly instead of tapping, which puts a second call ahead of the reply or reaches a button
 * that a popup covers. Prices and needs are read from the game data, so the tests follow the
 * tables when these change.
 */
#include <iterator>

#include "cards/CardAwakenUI.h"
#include "cards/CardDeckInfoUI.h"
#include "cards/CollectionJourney.h"
#include "core/ui/NestedScrollManager.h"
#include "core/util/TextFormat.h"
#include "engine/base/Settings.h"
#include "engine/draw/Text.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

class CardDetail : public CollectionJourney {
 protected:
  // Does not fit in 32 bits, so sums of silver have to stay in 64.
  static constexpr int64_t kRich = 5'000'000'000;
  static constexpr std::array kManyTokens{999, 999, 999, 999, 999, 999, 999};

  static CardDeckInfoUI& Detail() { return *Lobby().cardDeckInfoUI_; }
  static CardAwakenUI& Awakening() { return *Lobby().cardAwakenUI_; }
  // The silver for leaving classLevel, so PriceAt(7) pays for 7 to 8. It reads the Legend column
  // and fits cards of that grade alone.
  static int PriceAt(int classLevel) {
    return Data().GetCardGrowthInfo(classLevel)->nextLevelNeedMoney[CardGrade::Legend];
  }
  static std::vector<std::string> PreviewedLevels() {
    return {TextOf("classUpText_"), TextOf("levelUpText_"), TextOf("mergeUpText_")};
  }
};

TEST_F(CardDetail, AnUpgradeThatCannotBePaidSaysWhyAndSendsNothing) {
  // Each card is short of something else: Da Qiao is at the top class, Cao Cao lacks copies, and
  // Guan Yu has the one copy he needs but too little silver.
  Enter({.silver = 99, .cards = {{kGuanYu, 7, 1, 0}, {kDaQiao, 20, 0, 0}}});
  OpenCard(kDaQiao);
  Tap("CardDeckInfoUI::OnUpgradeButton");
  EXPECT_EQ(TextOf("costText_"), "Max");
  EXPECT_EQ(Toast(), "");
  Back();

  OpenCard(kCaoCao);
  Tap("CardDeckInfoUI::OnUpgradeButton");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NOT_ENOUGH_GENERAL));
  Back();

  OpenCard(kGuanYu);
  EXPECT_EQ(TextOf("costText_"), "-" + FormatAmount(PriceAt(7)));
  Tap("CardDeckInfoUI::OnUpgradeButton");
  EXPECT_TRUE(ShowsText(LocalText(DataMgr::TEXT_NOT_ENOUGH_COST_GOTO_SHOP)));
  Tap("PopupControlUI::OnConfirmButton");
  // Confirming has to close the detail as well as the question, or the shop would lie beneath it.
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  EXPECT_EQ(Lobby().mainMenuScroll_->TargetIndex(), static_cast<int>(LobbyPage::Shop));
  EXPECT_TRUE(Posts(&Api::upgradeGeneralApi).empty());
  EXPECT_EQ(Me().moneySilver_, 99);
}

TEST_F(CardDetail, ADoubleTapPaysForOneUpgrade) {
  Enter({.silver = kRich, .cards = {{kGuanYu, 7, 50, 0}}});
  OpenCard(kGuanYu);
  // Direct calls with no tick between them, so all three are made while the first request is still
  // open. One is paid for: class 7 becomes 8, not 10.
  for (int tap = 0; tap < 3; ++tap) Detail().OnUpgradeButton();  // all before the reply
  Settle();
  // Ends the result, not the detail; the upgrade button is looked up right after.
  Back();
  EXPECT_EQ(Card(kGuanYu).classLevel, 8);

  const Vec2 button = View("upgradeButton_").rect.Center();
  TapAt(button);
  Tick(6);
  TapAt(button);  // after the reply
  Settle();
  EXPECT_EQ(Card(kGuanYu).classLevel, 9);
  // Two classes are paid in the whole test, 7 to 8 by the calls and 8 to 9 by the taps. A third
  // payment would show here even if the class looked right.
  EXPECT_EQ(Me().moneySilver_, kRich - PriceAt(7) - PriceAt(8));
  EXPECT_EQ(TextOf("classLevelText"), "9");
}

// The result comes up on the upgrade's reply, over the detail. A player still tapping at Upgrade then has seen none of
// it: their taps neither end it nor, through the button below it, pay for the next class.
TEST_F(CardDetail, AResultThatComesUpUnderARunOfTapsAtUpgradeTakesNoneOfThem) {
  Enter({.silver = kRich, .cards = {{kGuanYu, 7, 50, 0}}});
  OpenCard(kGuanYu);
  Look();
  const Vec2 button = View("upgradeButton_").rect.Center();
  // Counted in ticks from tap to tap and used in turn. The 20 taps go through them five times, 90
  // ticks in all, so the run goes on well past the reply.
  static constexpr int kGaps[] = {3, 5, 4, 6};
  for (size_t tap = 0; tap < 20; ++tap) {
    TapAt(button);
    Tick(kGaps[tap % std::size(kGaps)] - 1);
  }
  Settle();
  EXPECT_EQ(Posts(&Api::upgradeGeneralApi).size(), 1u);
  EXPECT_EQ(Card(kGuanYu).classLevel, 8);
  EXPECT_TRUE(IsShown("CardDeckInfoUI/levelUpAni_")) << "the taps that went on ended the result unseen";

  // The pause is what makes the next tap count. That tap ends the result and must not reach the
  // upgrade button below, so the number of posts stays at one.
  Look();
  TapAt(button);
  EXPECT_FALSE(IsShown("CardDeckInfoUI/levelUpAni_")) << "a tap after a pause ends it";
  EXPECT_EQ(Posts(&Api::upgradeGeneralApi).size(), 1u);
}

TEST_F(CardDetail, TheResultComparesTheCardBeforeAndAfterWhateverWasPreviewedAndThenTheNewLevelIsShown) {
  Enter({.silver = kRich, .cards = {{kGuanYu, 7, 1, 0}}});
  // The values in the order of the result's rows: class, two rows of the detail, critical damage.
  // The class is passed in because the detail may be showing a previewed one; the last value comes
  // from the account's total, not from the screen.
  const auto stats = [](int classLevel) {
    const std::vector<std::string> rows = TextsOf("infoSlotDescTexts_");
    return std::vector{std::to_string(classLevel), rows[1], rows[2], fmt::format("{}%", Data().totalCriticalDamage_g)};
  };
  OpenCard(kGuanYu);
  const auto before = stats(7);
  // A preview at the next class and beyond is not what the card had.
  Tap("CardDeckInfoUI::OnClassUpButton");
  Tap("CardDeckInfoUI::OnLevelUpButton");
  Tap("CardDeckInfoUI::OnMergeUpButton");
  // Without a preview that really changes the numbers, the comparison below would prove nothing.
  ASSERT_NE(stats(7), before);
  Tap("CardDeckInfoUI::OnUpgradeButton");
  // Late enough for the numbers to have settled, yet before the result ends by itself, which
  // happens within the next second.
  TickSeconds(3.5f);
  const auto after = stats(8);
  for (size_t row = 0; row < before.size(); ++row) EXPECT_NE(before[row], after[row]);
  EXPECT_EQ(TextsOf("upgradePrveStatText_"), before);
  EXPECT_EQ(TextsOf("upgradeAfterStatText_"), after);
  // The experience belongs to the class that was left, 7, not to the one reached.
  EXPECT_EQ(TextOf("resultExpText_"), fmt::format("+{}", Data().GetCardGrowthInfo(7)->gainExp_));
  EXPECT_FALSE(IsShown("AccountLvUpUI"));

  TickSeconds(1);
  EXPECT_FALSE(IsShown("CardDeckInfoUI/levelUpAni_"));
  // The account's level-up waits for the result to end, so the two do not cover each other.
  EXPECT_TRUE(IsShown("AccountLvUpUI"));
}

TEST_F(CardDetail, TheResultNamesItsRowsAsTheDetailDoes) {
  constexpr int kKongRong = 49;  // yields SP, and so shows a cooldown where others show their attack speed
  constexpr int kJiLing = 67;    // his attack is a share of the damage, whose words are the longest value
  Enter({.silver = kRich, .cards = {{kGuanYu, 7, 50, 0}, {kKongRong, 3, 50, 0}, {kJiLing, 3, 50, 0}}});
  for (const int general : {kGuanYu, kKongRong, kJiLing}) {
    SCOPED_TRACE(general);
    OpenCard(general);
    const std::vector<std::string> titles = TextsOf("infoSlotTitleTexts_");
    Tap("CardDeckInfoUI::OnUpgradeButton");
    TickSeconds(1);
    const std::vector<std::string> rows = TextsOf("upgradeResultStatText_");
    // An assertion rather than an expectation, since the rows are indexed next.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1], titles[1]);
    EXPECT_EQ(rows[2], titles[2]);
    // Compares two truths, so it fails both when Kong Rong lacks the cooldown title and when
    // another general has it.
    EXPECT_EQ(rows[2] == LocalText(DataMgr::TEXT_SKILL_COOL_TIME), general == kKongRong);
    for (const Text* value : Detail().GetNode().GetAllInChildren<Text>()) {
      const std::string& name = value->GetNode().Name();
      if (name != "upgradePrveStatText_" && name != "upgradeAfterStatText_") continue;
      EXPECT_EQ(value->LineCount(), 1) << value->GetText();  // a value broken in two reads as two
    }
    Tap("CardDeckInfoUI::OnCloseUpgradeResult");
    Back();
  }
}

TEST_F(CardDetail, UnderATutorialTheResultEndsAfterASecond) {
  Enter({.silver = kRich, .cards = {{kGuanYu, 7, 1, 0}}});
  OpenCard(kGuanYu);
  Detail().OnUpgradeButton();
  // The tutorial starts once per account; with its mark still set, StartTutorialOnce would do
  // nothing.
  Settings::Instance().Delete("tutorial4");
  Lobby().StartTutorialOnce(4);
  TickSeconds(0.9f);
  EXPECT_TRUE(IsShown("CardDeckInfoUI/levelUpAni_"));
  // At 1.2 seconds the result is gone, where without a tutorial it is still up after 3.5.
  TickSeconds(0.3f);
  EXPECT_FALSE(IsShown("CardDeckInfoUI/levelUpAni_"));
}

TEST_F(CardDetail, AFailedUpgradeChangesNothingAndTheCardCanStillBeUsed) {
  Enter({.silver = kRich, .cards = {{kGuanYu, 7, 1, 0}}});
  // The first reply is a refusal. The second reports success with an incomplete body, and has to
  // be turned down whole: its silver of 1 must not reach the account.
  for (const char* reply : {R"({"result":2})", R"({"result":0,"accountLevel":3,"accountExp":0,"moneySilver":1})"}) {
    SCOPED_TRACE(reply);
    Script(&Api::upgradeGeneralApi, reply);
    OpenCard(kGuanYu);
    Tap("CardDeckInfoUI::OnUpgradeButton");
    Settle();
    EXPECT_THAT(Toast(), testing::StartsWith(LocalText(DataMgr::TEXT_NETWORK_ERROR)));
    EXPECT_EQ(Me().moneySilver_, kRich);
    Tap("CardDeckInfoUI::OnUseButton");
    EXPECT_EQ(TextOf("selectedSettingCardDeck_/face/nameText_"), "Guan Yu");
    // Gives the list back, so that the next round can open the card again.
    Tap("CardManageUI::OnCancelSettingCardDeck");
  }
}

TEST_F(CardDetail, ALateReplyGoesToTheCardThatAskedForIt) {
  Enter({.silver = kRich, .tokens = kManyTokens, .cards = {{kGuanYu, 8, 9, 0}, {kDaQiao, 12, 0, 0}}});
  // Closes every popup and opens the first card of the list, which is Da Qiao: she has the highest
  // class here and the list starts out sorted by class.
  const auto turnToDaQiao = [] {
    while (UIBase* screen = Lobby().TopPopupUI()) screen->OnBackButton();
    Page().OnSelectedSlotList(0);
  };
  OpenCard(kGuanYu);
  Detail().OnAwakenButton();
  Awakening().OnAwakeButton();
  Awakening().OnCloseButton();
  // Both of Guan Yu's requests are now open, and no tick has passed in which a reply could arrive.
  Detail().OnUpgradeButton();
  turnToDaQiao();
  // With Da Qiao's own awakening screen up, a reply applied to whatever is shown would mark her
  // step.
  Detail().OnAwakenButton();
  Settle();

  // Guan Yu gets both results, class 8 to 9 and awakening 0 to 1, though his screens are closed.
  EXPECT_EQ(std::pair(Card(kGuanYu).classLevel, Card(kGuanYu).awakenLevel_), std::pair(9, 1));
  EXPECT_EQ(std::pair(Card(kDaQiao).classLevel, Card(kDaQiao).awakenLevel_), std::pair(12, 0));
  EXPECT_FALSE(IsShown("CardDeckInfoUI/levelUpAni_") || IsShown("awakenAni_"));
  Back();
  Tap("CardDeckInfoUI::OnUseButton");
  EXPECT_EQ(TextOf("selectedSettingCardDeck_/face/nameText_"), "Da Qiao");
}

TEST_F(CardDetail, ThePreviewStopsAtItsLimitsAndLeavesThePriceAlone) {
  Enter({.cards = {{kGuanYu, 17, 0, 0}}});
  OpenCard(kGuanYu);
  const std::vector<std::string> own = TextsOf("infoSlotDescTexts_");
  for (const char* button : {"OnClassUpButton", "OnLevelUpButton", "OnMergeUpButton"}) {
    // Eight taps overshoot all three limits: from 17, 0 and 1, the tops of 20, 4 and 7 take three,
    // four and six.
    for (int tap = 0; tap < 8; ++tap) Tap(std::string("CardDeckInfoUI::") + button);
  }
  EXPECT_THAT(PreviewedLevels(), ElementsAre("20", "4", "7"));
  EXPECT_GT(std::stoi(TextsOf("infoSlotDescTexts_")[1]), std::stoi(own[1]));
  // Still the price for leaving class 17, the card's own, whatever class is previewed.
  EXPECT_EQ(TextOf("costText_"), "-" + FormatAmount(PriceAt(17)));

  Tap("CardDeckInfoUI::OnResetButton");
  EXPECT_THAT(PreviewedLevels(), ElementsAre("17", "0", "1"));
  EXPECT_EQ(TextsOf("infoSlotDescTexts_"), own);
}

TEST_F(CardDetail, AnAwakeningIsRefusedForTheFirstThingItLacks) {
  Enter({.cards = {{kGuanYu, 7, 0, 0}}});
  // The step from awakening 2 to 3, the one that the cases at level 2 are refused.
  const GeneralAwakenInfo& step = *Data().GetGeneralAwakenInfo(3);
  const struct {
    int awakening, classesShort, silverShort, tokenShort, message;
  } cases[] = {
      {6, 1, 1, TokenType::SuppressToken, DataMgr::TEXT_MAX_AWAKEN_LEVEL},
      {2, 1, 1, TokenType::SuppressToken, DataMgr::TEXT_NOT_ENOUGH_AWAKEN_LEVEL},
      {2, 0, 1, TokenType::SuppressToken, DataMgr::TEXT_NOT_ENOUGH_SILVER},
      {2, 0, 0, TokenType::SuppressToken, DataMgr::TEXT_NOT_ENOUGH_AWAKEN_MATERIAL},
      {2, 0, 0, TokenType::PopularToken, DataMgr::TEXT_NOT_ENOUGH_AWAKEN_MATERIAL},
      {2, 0, 0, TokenType::ChokNationToken, DataMgr::TEXT_NOT_ENOUGH_AWAKEN_MATERIAL},
  };
  for (const auto& lack : cases) {
    Card(kGuanYu).awakenLevel_ = lack.awakening;
    Card(kGuanYu).classLevel = step.needLevel - lack.classesShort;
    Me().moneySilver_ = step.needSilver - lack.silverShort;
    // The needed kinds get exactly what the step costs and the rest plenty, so taking away a
    // single token is enough to be refused.
    Me().myToken_ = {999, step.needNationToken, 999, 999, 999, step.needSuppressToken, step.needPopularToken};
    --Me().myToken_[lack.tokenShort];
    OpenCard(kGuanYu);
    EXPECT_FALSE(IsShown("awakenRedDot_"));
    Tap("CardDeckInfoUI::OnAwakenButton");
    EXPECT_EQ(IsShown("maxCntSlot_") && ShowsText("Max"), lack.awakening == 6);
    Tap("CardAwakenUI::OnAwakeButton");
    EXPECT_EQ(Toast(), LocalText(lack.message));
    CloseScreens();
  }
  EXPECT_TRUE(Posts(&Api::awakenGeneralApi).empty());
}

TEST_F(CardDetail, AnAwakeningIsPaidOnceAndMarksItsStep) {
  Enter({.silver = kRich, .tokens = kManyTokens, .cards = {{kGuanYu, 20, 0, 2}}});
  // Read before the awakening, as the total is recomputed when the step is granted.
  const int criticalDamage = Data().totalCriticalDamage_g;
  OpenCard(kGuanYu);
  EXPECT_TRUE(IsShown("awakenRedDot_"));
  Tap("CardDeckInfoUI::OnAwakenButton");
  Look();
  Tap("CardAwakenUI::OnAwakeButton");
  Awakening().OnAwakeButton();  // before the answer
  Settle();
  Tap("CardAwakenUI::OnAwakeButton");  // after it, the second half of a double tap
  Settle();
  EXPECT_EQ(Me().moneySilver_, kRich - Data().GetGeneralAwakenInfo(3)->needSilver);
  EXPECT_GT(Data().totalCriticalDamage_g, criticalDamage);
  EXPECT_EQ(TextOf("awakenCntText_"), "3");
  // The new step is still being animated: two steady checks for the old ones and a moving one for
  // the third. A second later it has turned into a steady check.
  EXPECT_EQ(Views("stepCheckIcons_").size(), 2u);
  EXPECT_TRUE(IsShown("stepCheckAniIcons_"));

  TickSeconds(1);
  EXPECT_EQ(Views("stepCheckIcons_").size(), 3u);
  EXPECT_FALSE(IsShown("stepCheckAniIcons_"));
  EXPECT_THAT(TextsOf("needLevelTexts_"),
              ElementsAre(fmt::format("Class {}", Data().GetGeneralAwakenInfo(4)->needLevel)));

  // From here the server refuses. Code 2 is worded as a lack of silver, although the account has
  // plenty, so the message comes from the reply and not from a check made beforehand.
  Script(&Api::awakenGeneralApi, R"({"result":2})");
  Tap("CardAwakenUI::OnAwakeButton");
  Settle();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NOT_ENOUGH_SILVER));
  EXPECT_EQ(Card(kGuanYu).awakenLevel_, 3);
  Tap("CardAwakenUI::OnHelpButton");
  EXPECT_TRUE(IsShown("AwakenHelpUI"));
}

TEST_F(CardDetail, ARunOfTapsAtAwakenThatGoesOnPastTheReplyPaysForOneStep) {
  Enter({.silver = kRich, .tokens = kManyTokens, .cards = {{kGuanYu, 20, 0, 2}}});
  OpenCard(kGuanYu);
  Tap("CardDeckInfoUI::OnAwakenButton");
  Look();
  const std::vector<App::NodeView> views = App::ViewScreen();
  // Finds the button by the handler it calls. It has to be in view, for the result is dereferenced
  // unchecked.
  const Vec2 awaken = std::ranges::find_if(views, [](const App::NodeView& view) {
                        return view.control && view.control->tap == "CardAwakenUI::OnAwakeButton";
                      })->rect.Center();
  for (int tap = 0; tap < 8; ++tap) {
    TapAt(awaken);
    // The waits add up to 32 ticks, and taps on both sides of the reply count as one run.
    Tick(4);
  }
  Settle();
  EXPECT_EQ(Card(kGuanYu).awakenLevel_, 3);
  EXPECT_EQ(Posts(&Api::awakenGeneralApi).size(), 1u);

  Look();
  TapAt(awaken);
  Settle();
  EXPECT_EQ(Card(kGuanYu).awakenLevel_, 4) << "the tap after a pause is the player's";
}

}  // namespace
}  // namespace Testing
