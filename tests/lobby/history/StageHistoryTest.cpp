/*
 * Checks the stage history screen: the act it opens on, the price in each cell, and how it takes
 * refused starts and charges of stamina. Tests usually change the profile first and then call
 * Open, which closes what is shown and enters again by taps, so that the screen is built from the
 * new values. Server replies are scripted where the client's reaction matters; the last test
 * prepares the player on the server instead and logs in again to see what was stored.
 */
#include "core/services/PlaceholderAds.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "lobby/history/StageHistoryUI.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

// The argument of the charge button, which also goes out as payType.
constexpr int kByGold = 1;
constexpr int kByAd = 2;

class StageHistoryTest : public LobbyJourney {
 protected:
  void Open() {
    CloseScreens();
    Tap("LobbyBattleUI::OnHistoryButton");
    Tap("HistoryModeSelectUI::OnHistoryModeButton");
    Tick();
  }

  /// What each cell in view asks for its stage, from the top.
  static std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    const auto& list = *Lobby().stageHistoryUI_->GetNode().GetInChildren<RecyclingList>();
    for (int i = 0; i < 3; ++i) {
      const Node& cell = *list.CellAt(i);
      const std::string cost = cell.Find("ticketCntText_")->Get<Text>()->GetText();
      // The lock is looked at first, so a locked cell is reported as such whatever its price says.
      entries.push_back(cell.Find("lockImg_")->IsActive()        ? "locked"
                        : cell.Find("goldEnterImg_")->IsActive() ? cost + " gold"
                                                                 : cost);
    }
    return entries;
  }
};

TEST_F(StageHistoryTest, OpensOnTheActOfTheHighestClearedStage) {
  // Each pair is the highest cleared stage and the first stage shown. An act has 25 stages: 125 is
  // the last of the act from 101, and 126 already begins the next.
  for (const auto& [highStage, firstShown] :
       {std::pair{0, 1}, {25, 1}, {125, 101}, {126, 126}, {376, 376}, {500, 476}}) {
    // The highest stage stands in the third place between zeros, so looking at the first entry
    // alone would not find it.
    Me().myStageHistoryHighStageIndex_ = {0, 0, highStage, 0};
    Open();
    EXPECT_EQ(Lobby().stageHistoryUI_->StageIdAt(0), firstShown) << highStage;
  }
}

TEST_F(StageHistoryTest, CellsShowWhatEnteringCosts) {
  using testing::ElementsAre;
  Me().myStageHistoryHighStageIndex_.fill(1);
  Open();
  // Stage 1 is cleared and costs nothing, stage 2 comes next and takes one stamina, and stage 3
  // waits for stage 2.
  EXPECT_THAT(Entries(), ElementsAre("0", "-1", "locked"));

  Me().stamina_ = 0;
  Open();
  EXPECT_THAT(Entries(), ElementsAre("0", "-1 gold", "locked"));
  const std::string countdown = TextOf("staminaText_");
  EXPECT_THAT(countdown, testing::StartsWith("Time left 14:59:"));
  TickSeconds(1);
  // Compared as text, which orders like time as long as the digits keep their places.
  EXPECT_LT(TextOf("staminaText_"), countdown);

  Me().myStageHistoryHighStageIndex_.fill(125);
  Tap("StageHistoryUI::OnChangeDifficulty", 1);
  Tick();
  EXPECT_THAT(Entries(), ElementsAre("-1 gold", "locked", "locked"));
}

TEST_F(StageHistoryTest, NeitherALockedStageNorARefusalLeavesTheListDead) {
  Open();
  Tap("StageHistoryUI::OnActTabButton", 1);
  Tap("StageHistorySlotItemControl::OnSlotButton");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NEED_CLEAR_PREV_STAGE));
  Tap("StageHistoryUI::OnActTabButton", 0);

  // Two refusals, and a success that carries no other field. The slot must take a tap after each
  // of them.
  for (const char* reply : {R"({"result":2})", R"({"result":77})", R"({"result":0})"}) {
    Script(&Api::historyStartApi, reply);
    Tap("StageHistorySlotItemControl::OnSlotButton");
    Settle();
  }
  // Exactly three, so the tap on the locked stage above sent nothing.
  EXPECT_EQ(Posts(&Api::historyStartApi).size(), 3u);
  EXPECT_EQ(Posts(&Api::historyStartApi)[0]["stage"], "1");
}

TEST_F(StageHistoryTest, ChargesStayAliveAfterAnAdvertisementThatWasClosedEarly) {
  Script(&Api::chargeStaminaApi, R"({"result":0,"cashGold":1500,"stamina":1,"coopStamina":5,"chargeStaminaAdCnt":20,
                                     "chargeCoOpStaminaAdCnt":0,"chargeCoOpStaminaCnt":0})");
  Open();
  Tap("StageHistoryUI::OnChargeStamina", kByGold);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_ALREADY_FULL));

  Me().stamina_ = 0;
  // One short of 20. The scripted reply brings the count to 20, after which another charge by
  // advertisement is turned down with a toast.
  Me().historyAdChargeCnt_ = 19;
  Open();
  Tap("StageHistoryUI::OnChargeStamina", kByAd);
  // An advertisement closed early must earn nothing, yet leave the button working for the next
  // tap.
  Tap("PlaceholderAds::OnCloseButton");
  Tap("StageHistoryUI::OnChargeStamina", kByAd);
  TickSeconds(PlaceholderAds::kSeconds + 0.2f);
  EXPECT_EQ(TextOf("staminaText_"), "1/10");
  EXPECT_EQ(Entries().front(), "-1");
  EXPECT_EQ(TextOf("historyStaminaText_"), "1/10");
  EXPECT_EQ(TextOf("cashGoldText_"), "1,500");

  Tap("StageHistoryUI::OnChargeStamina", kByAd);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NO_MORE_COOP_AD_CHARGE));
  Tap("StageHistoryUI::OnChargeStamina", kByGold);
  Settle();
  std::vector<Fields> charges = Posts(&Api::chargeStaminaApi);
  ASSERT_EQ(charges.size(), 2u);
  // The fields are texts, so the plus joins them: "20" is payType 2 followed by staminaType 0.
  EXPECT_EQ(charges[0]["payType"] + charges[0]["staminaType"], "20");
  EXPECT_EQ(charges[1]["payType"] + charges[1]["staminaType"], "10");
}

TEST_F(StageHistoryTest, GoldFillsTheStaminaOnTheServerToo) {
  // The fill costs 10 gold, so 15 leaves the 5 expected at the end.
  SetUpWith({.gold = 15, .more = [](Server::Player& player) { player.stamina = 0; }});
  Open();
  Tap("StageHistoryUI::OnChargeStamina", kByGold);
  Settle();
  EXPECT_EQ(TextOf("staminaText_"), "10/10");

  // Logging in again takes the values from the server, so a change made on the client alone would
  // fail here.
  RestartAndLogIn();
  EXPECT_EQ(TextOf("historyStaminaText_"), "10/10");
  EXPECT_EQ(TextOf("cashGoldText_"), "5");
}

}  // namespace
}  // namespace Testing
