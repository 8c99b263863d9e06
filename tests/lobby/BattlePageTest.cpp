/*
 * These tests set the player's decks, stamina and gold directly, work the battle page by taps and
 * calls, and compare the slots, texts, toasts and posted requests with what that state should
 * give. State written behind the page's back appears only after a redraw, so a test calls
 * UpdateCardDeck or ShowUI, or opens the popup, before it reads the screen. Where a server answer
 * matters, it is scripted before the tap that asks for it.
 */
#include "core/services/PlaceholderAds.h"
#include "core/views/BattleCardSlotControl.h"
#include "match/ui/BattleModeUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

class BattlePageTest : public LobbyJourney {
 protected:
  static LobbyBattleUI& Page() { return *Lobby().lobbyBattleUI_; }

  /// The general in each slot; 0 for one that draws empty.
  static std::vector<int> ShownDeck() {
    std::vector<int> ids;
    // The result keeps one entry per slot control, so a position in the list stands for a slot.
    // The card is read only from an active slot, because an inactive one need not have any.
    for (const auto* slot : Page().GetNode().GetAllInChildren<BattleCardSlotControl>()) {
      ids.push_back(slot->IsActive() ? slot->cardDeckInfo_->id : 0);
    }
    return ids;
  }
};

TEST_F(BattlePageTest, AnEmptySlotDrawsEmptyAndIgnoresTaps) {
  Me().CurrentDeck() = {30, 0, 104, 168, 0};  // the third is not owned
  Page().UpdateCardDeck();
  EXPECT_THAT(ShownDeck(), testing::ElementsAre(30, 0, 0, 168, 0));
  // Slots 1 and 2 cover both ways to be empty: no general was chosen, and a general was chosen who
  // is not owned.
  Tap("LobbyBattleUI::OnCardDeckSlot", 1);
  Tap("LobbyBattleUI::OnCardDeckSlot", 2);
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

TEST_F(BattlePageTest, AChosenDeckBorrowsWhatItLacksFromTheFirst) {
  Me().myCardDeckSettings[2] = {156, 0, 0, 0, 249};
  Tap("LobbyBattleUI::OnSelectedCardDeckTeamSlot", 0);
  // These two calls follow the tap before any reply is awaited. One request in all, with team 2
  // current at the end, means that neither the tap on 0 nor the call for 3 had any effect.
  Page().OnSelectedCardDeckTeamSlot(2);
  Page().OnSelectedCardDeckTeamSlot(3);
  Settle();
  EXPECT_EQ(Posts(&Api::TeamChoiceApi).size(), 1u);
  EXPECT_EQ(Me().currentCardDeckTeamIndex_, 2);
  // 156 and 249 keep their places, and the three gaps between them are filled with 30, 168 and
  // 115.
  EXPECT_THAT(ShownDeck(), testing::ElementsAre(156, 30, 168, 115, 249));

  // The reply reports success but names team 5, and the current team must stay at 2.
  Script(&Api::TeamChoiceApi, R"({"result":0,"teamIndex":5})");
  Tap("LobbyBattleUI::OnSelectedCardDeckTeamSlot", 4);
  Settle();
  EXPECT_EQ(Me().currentCardDeckTeamIndex_, 2);
}

TEST_F(BattlePageTest, OnlyStaminaThatHasRunOutCountsDownAndCanBeCharged) {
  Me().coopStamina_ = 0;
  Me().coopADChargeCnt_ = 4;
  Me().stamina_ = 3;
  Me().accountLevel_ = 995;
  Page().ShowUI(true);
  EXPECT_EQ(TextOf("historyStaminaText_"), "3/999");
  // The two countdowns are compared as strings, character by character, so the later text has to
  // sort before the earlier one.
  const std::string countdown = TextOf("coopTimeText_");
  // Campaign stamina is 3, not 0, so this button must not start an advertisement.
  Tap("LobbyBattleUI::OnHistoryChargeButton");
  EXPECT_FALSE(IsShown("AdCanvas/service_"));
  TickSeconds(1.1f);
  EXPECT_LT(TextOf("coopTimeText_"), countdown);

  Data().myAchieve_g.myDayQuestList_ = {
      MyQuestData::Of({.conditionType = MissionType::AdWatchCnt, .conditionValue1 = 9})};
  // The reply raises the co-op advertisement count from 4 to 5. That is why the first charge goes
  // through and the tap at the end of the test gets only a toast.
  Script(&Api::chargeStaminaApi, R"({"result":0,"cashGold":0,"stamina":3,"coopStamina":1,"chargeStaminaAdCnt":0,
                                     "chargeCoOpStaminaAdCnt":5,"chargeCoOpStaminaCnt":0})");
  Tap("LobbyBattleUI::OnCoopChargeButton");
  TickSeconds(PlaceholderAds::kSeconds + 0.2f);
  EXPECT_EQ(Posts(&Api::chargeStaminaApi).at(0).at("staminaType"), "1");
  EXPECT_EQ(TextOf("coopStaminaText_"), "1/5");
  EXPECT_EQ(Data().myAchieve_g.myDayQuestList_[0].currentProgress_, 1);

  Tap("LobbyBattleUI::OnCoopChargeButton");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NO_MORE_COOP_AD_CHARGE));
}

TEST_F(BattlePageTest, WithoutStaminaACoopBattleCostsRisingGold) {
  Tap("LobbyBattleUI::OnCoopButton");
  EXPECT_TRUE(IsShown("ticketSlot_"));
  EXPECT_FALSE(IsShown("practiceButton_"));
  Back();

  Me().coopStamina_ = 0;
  Me().coopCashChargeCnt_ = 20;
  // After 20 paid charges the price is 210, so 209 is exactly one short.
  Me().cashGold_ = 209;
  Tap("LobbyBattleUI::OnCoopButton");
  EXPECT_EQ(TextOf("enterPriceCnt_"), "-210");
  TickSeconds(1.1f);
  EXPECT_THAT(TextOf("coopEnterCntText_"), testing::StartsWith("Time left "));
  Page().battleModeUI_->OnCoopChargeButton();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NO_MORE_COOP_AD_CHARGE));

  Tap("BattleModeUI::OnPlayQuickButton");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NOT_ENOUGH_GOLD));
  // The refusal also closes the popup, and it is decided without a request to the server.
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  EXPECT_TRUE(PostedInOrder({}));
}

}  // namespace
}  // namespace Testing
