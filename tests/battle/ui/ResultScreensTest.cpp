/*
 * Checks what the result screens show for each kind of battle and what their buttons leave for the
 * lobby. The tests share one order: open a battle, end it, write the figures and then open the
 * result. The figures go in after EndBattle, so that neither the battle nor the server's reply
 * overwrites them, and before OpenResult, because the result is worked out from them as it opens.
 * Score fills both boards' decks, Figures reads one player's report, and GiveEntries sets the
 * counts that decide whether a battle can be entered again.
 */
#include <fmt/format.h>

#include "battle/modes/BattleGameModeBase.h"
#include "battle/ui/BattleScreenTest.h"
#include "battle/ui/results/DeckReport.h"
#include "core/views/RewardSlotControl.h"
#include "engine/draw/Image.h"

namespace Testing {
using namespace Vask;
using testing::Each;
using testing::ElementsAre;

class ResultScreen : public BattleScreenTest {
 protected:
  static void Score(PlayerState side, std::array<std::int64_t, 5> damage, std::array<int, 5> kills) {
    for (size_t i = 0; i < damage.size(); ++i) {
      BoardOf(side).myGeneralDeck[i].attackDamage_ = damage[i];
      BoardOf(side).myGeneralDeck[i].killEnemy_ = kills[i];
    }
  }

  /// The texts of that name inside one player's report.
  static std::vector<std::string> Figures(std::string_view report, std::string_view name) {
    std::vector<std::string> texts;
    for (const App::NodeView& view : Views(name)) {
      // The report is picked by its name occurring in the node's path. A node without text adds an
      // empty string, so the size of the list also counts icons.
      if (view.path.find(report) != std::string::npos) texts.push_back(view.text.value_or(""));
    }
    return texts;
  }

  static void GiveEntries(int count) {
    MyInfo& me = Data().myInfo_g;
    // Sets stamina and paid entries for the modes to the same count. A test that wants one of them
    // to differ has to write it after this call.
    me.stamina_ = me.occupyStamina_ = me.suppressStamina_ = me.occupyPayEnterCnt_ = me.suppressPayEnterCnt_ = count;
  }
};

TEST_F(ResultScreen, ADuelShowsCrownsSharesAndOneMvp) {
  UseOpponent(kRivalDeck);
  Open(BattleKind::Practice);
  // Has to be in place before the result, as the kills are reported to the mission on the way
  // there.
  const auto kills = WatchMission(MissionType::PvpEnemyKillCnt);
  EndBattle(true);
  Score(kMine, {0, 1'000'000, 3'000'000, 3'000'000, 1'000'000}, {0, 1, 0, 0, 0});
  Score(kNet, {3'000'000, 0, 0, 0, 0}, {9, 0, 0, 0, 0});
  // Level 5 is the highest, which the report writes as MAX instead of a number.
  Local().myGeneralDeck[1].unitInGameLevel = 5;
  Battle().resultCrownFlag_ = {true, false, true};
  Battle().resultAddRankPoint_ = 25;
  Battle().resultGetSilver_ = 300;
  TickSeconds(1.6f);
  Look("victory");
  TickUntilShown("lobbyButton_", 220);  // it closes by itself
  TickSeconds(0.4f);
  Look("result-duel");

  EXPECT_THAT(TextsOf("resultInfoTexts_"), ElementsAre("+2", "+25", "+300"));
  // Out of 8,000,000 the shares are 12.5% and 37.5%. They round half to even, to 12 and 38, so the
  // five still add up to 100.
  EXPECT_THAT(Figures("topReport_", "attackRateText_"), ElementsAre("0%", "12%", "38%", "38%", "12%"));
  EXPECT_THAT(Figures("topReport_", "cardDeckMaxLevelText_"), ElementsAre("+0", "MAX", "+0", "+0", "+0"));
  EXPECT_THAT(TextsOf("attackTotalText_"), ElementsAre("Damage 8,000,000", "Damage 3,000,000"));
  EXPECT_EQ(Figures("topReport_", "winIcon_").size(), 1u);
  // Three cards tie at 3,000,000, the rival's first among them with nine kills. The one icon goes
  // to the third card of the player's own deck.
  ASSERT_EQ(Views("mvpIcons_").size(), 1u);
  EXPECT_EQ(View("mvpIcons_").rect.Center().x, Views("cardDeckSlots_")[2].rect.Center().x);
  EXPECT_EQ(Figures("topReport_", "mvpIcons_").size(), 1u);
  // The player's own single kill is counted, without the rival's nine.
  EXPECT_EQ(kills(), 1);
}

TEST_F(ResultScreen, AWinWithoutPointsIsALossExceptInPractice) {
  for (const bool matched : {true, false}) {
    if (matched) UseOpponent(kRivalDeck);
    Open(BattleKind::Practice);
    EndBattle(true);
    Battle().resultAddRankPoint_ = 0;
    Battle().resultGetSilver_ = 40;
    OpenResult();
    // The same 40 silver is set in both rounds, but without an opponent the result pays none of
    // it.
    EXPECT_THAT(TextsOf("resultInfoTexts_"), ElementsAre("+0", "0", matched ? "+40" : "0"));
    EXPECT_EQ(Figures("topReport_", "loseIcon_").size(), matched ? 1u : 0u);
    // Practice earns no crown, and lights no goal beside its total of none.
    EXPECT_TRUE(Views("resultSuccessStars_").empty());
    EXPECT_EQ(Views("resultFailStars_").size(), 3u);
    EXPECT_THAT(TextsOf("nickNameText_"), Each(testing::Ne("")));
  }
}

TEST_F(ResultScreen, CoopPaysTicketsOnlyInAMatch) {
  for (const bool matched : {false, true}) {
    if (matched) UseOpponent(kRivalDeck);
    Open(BattleKind::CoopPractice);
    EndBattle(false);
    Battle().resultGetCardTicket_ = 12;
    Data().myInfo_g.gotchaTicketCnt_ = 119;
    TickSeconds(1.6f);
    Look("coop-over");
    // The popup at the end shows the tickets in both rounds. The result after it shows them only
    // if there was an opponent, and 0 otherwise.
    EXPECT_EQ(TextOf("coopCardTicketCntText_"), "+12");
    OpenResult();
    Look("result-coop");
    EXPECT_EQ(TextOf("resultCoopInfoTexts_"), matched ? "+12" : "0");
    EXPECT_THAT(TextOf("gotchaCntText_"), testing::EndsWith(" : 2"));
  }
}

TEST_F(ResultScreen, AHistoryStageSumsBothLanesAndOffersTheNextOnlyAfterAWin) {
  Open(BattleKind::History, 1);
  EndBattle(false);
  TickSeconds(1.6f);
  Look("defeat");
  Score(kMine, {100, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
  // The second lane's deck is added card by card: the first card has 100 + 100 and the second 0 +
  // 200, so each holds half of 400. The kills add up the same way, 1 + 2 and 0 + 4.
  Score(kNet, {100, 200, 0, 0, 0}, {2, 4, 0, 0, 0});
  OpenResult();
  Look("result-history");
  EXPECT_THAT(TextsOf("attackRateText_"), ElementsAre("50%", "50%", "0%", "0%", "0%"));
  EXPECT_THAT(TextsOf("killEnemyText_"), ElementsAre("3", "4", "0", "0", "0"));
  EXPECT_EQ(TextOf("historyResultInfoTexts_"), "+0");
  // Called directly, as after a loss there may be no button to tap. It must do nothing, and the
  // buttons stay enabled because no departure has begun.
  Screen().OnHistoryNextBattleButton();
  EXPECT_FALSE(Screen().bDisableButton_);

  // There is no stage after the last one, so even a win offers none.
  Open(BattleKind::History, GameConstants::MAX_HISTORY_STAGE);
  EndBattle(true);
  OpenResult();
  EXPECT_FALSE(IsShown("nextStageButton_"));
}

TEST_F(ResultScreen, AHistoryStageShowsTheRewardThatItsFirstClearSendsByMail) {
  const auto rewardShown = [] {
    for (const Image* image : Screen().GetNode().GetAllInChildren<Image>()) {
      // The reward's amount is the third of the result texts, and at(2) throws if there are fewer.
      // Without an icon the pair of empty strings returned below matches neither expected value.
      if (image->GetNode().Name() == "historyRewardIcon_")
        return std::pair(image->GetPicture(), TextsOf("historyResultInfoTexts_").at(2));
    }
    return std::pair(std::string(), std::string());
  };
  const RewardEntity& reward = *Data().GetReward(Data().GetStageStory(3)->RewardId.at(0));
  const std::pair firstClear{RewardIcon(reward), FormatGain(RewardCount(reward))};
  // The icon stays when nothing is earned; only the amount turns to 0.
  const std::pair noMore{RewardIcon(reward), std::string("0")};
  Data().stageHistoryDifficulty_g = 0;
  // Stage 3 is played each time. It is a first clear only if it is won with 2 as the highest stage
  // so far; a loss, or a record already at 3, earns nothing.
  for (const auto& [highStage, won, shown] : {std::tuple{2, true, firstClear}, {2, false, noMore}, {3, true, noMore}}) {
    SCOPED_TRACE(testing::Message() << highStage << won);
    Data().myInfo_g.myStageHistoryHighStageIndex_.fill(highStage);
    Open(BattleKind::History, 3);
    EndBattle(won);
    OpenResult();
    EXPECT_EQ(rewardShown(), shown);
    if (highStage == 2 && won) Look("result-history-first-clear");
  }
}

TEST_F(ResultScreen, AGeneralStageShowsTheRecordAgainstItsLeader) {
  // The record is full at 9999 battles, so a single one is 1 / 9999, shown as 0.01%. The state
  // text differs only for a leader with no battles at all.
  for (const auto& [count, progress, state] :
       {std::tuple{0, "0.00%", 11101}, {9999, "100.00%", 11100}, {1, "0.01%", 11100}}) {
    Open(BattleKind::General);
    EndBattle(false);
    // Cleared after the battle, so that its own entry doesn't count. For 0 nothing is written
    // back, which tests a leader missing from the table and not one stored with a zero.
    Data().myInfo_g.myStageGeneralPlayCnt_.clear();
    if (count > 0)
      Data().myInfo_g.myStageGeneralPlayCnt_[Data().GetStageGeneral(Data().stageId_g)->LeadGeneralId] = count;
    OpenResult();
    EXPECT_EQ(TextOf("generalProgressText_"), progress);
    EXPECT_EQ(TextOf("generalResultInfoTexts_"), LocalText(state));
  }
  Look("result-general");
}

TEST_F(ResultScreen, ANationBattleAddsToTheTallyAndShowsTheRegionsShares) {
  GiveEntries(1);
  Open(BattleKind::Occupy, 2);
  EndBattle(false);
  Score(kMine, {}, {1, 0, 0, 0, 0});
  Score(kNet, {}, {2, 0, 0, 0, 0});
  NationOccupyInfo& occupy = Data().nationOccupyInfo_g;
  occupy.myKillCnt_[2] = 10;
  occupy.killsRegionStates_[0][2] = 30;
  occupy.killsRegionStates_[3][2] = 10;
  OpenResult();
  Look("result-occupy");
  // The battle's kills on both boards, 1 + 2, are added to the earlier 10.
  EXPECT_EQ(occupy.myKillCnt_[2], 13);
  // The card shows only the kills on the player's own board, while the total below it takes in
  // both.
  EXPECT_EQ(TextOf("killEnemyText_"), "1");
  EXPECT_EQ(TextOf("killTotalText_"), "Kills 3");
  // The shares count this battle for the player's nation, which the tallies from before it could not.
  ASSERT_EQ(Data().myInfo_g.myNation_, 0);
  EXPECT_EQ(occupy.killsRegionStates_[0][2], 33);
  // With 33 and 10 kills the region has 43: 33 / 43 is 76.7% and 10 / 43 is 23.3%.
  EXPECT_THAT(TextsOf("recodeRateTexts_"), ElementsAre("77%", "0%", "0%", "23%", "0%"));

  // Without stamina a retry needs 50 gold and a paid entry left, both at once: 49 gold fails, and
  // so does 50 with no entry.
  for (const auto& [gold, paidEntries, retry] : {std::tuple{49, 1, false}, {50, 0, false}, {50, 1, true}}) {
    Open(BattleKind::Suppress);
    EndBattle(false);
    GiveEntries(0);
    Data().myInfo_g.cashGold_ = gold;
    Data().myInfo_g.suppressPayEnterCnt_ = paidEntries;
    OpenResult();
    EXPECT_EQ(IsShown("restartButton_"), retry);
    // No kills are tallied for this region, so there is no total to divide by and every share is
    // 0%.
    EXPECT_THAT(TextsOf("recodeRateTexts_"), Each("0%"));
  }
}

TEST_F(ResultScreen, ANationBattleLostInItsTwentiethWaveCountsTheNineteenCleared) {
  GiveEntries(1);
  Open(BattleKind::Occupy, 2);
  // The index counts from zero, so 19 is the twentieth wave. The battle screen shows it as 0020,
  // while the result counts the waves cleared before it.
  Battle().currentGameMode_->totalWaveIndex_ = 19;
  Screen().UpdateWaveCnt(19, 50);
  EXPECT_EQ(TextOf("challengeWaveText_"), "0020");
  EndBattle(false);
  OpenResult();
  const App::NodeView count = View("waveCntText_");
  EXPECT_EQ(count.text, "19");
  EXPECT_FALSE(count.cut);
  EXPECT_TRUE(ShowsText(LocalText(12015)));
}

TEST_F(ResultScreen, AReplayKeepsItsWinAndAddsToNoTally) {
  UseOpponent(kRivalDeck);
  UseReplay();
  Open(BattleKind::Practice);
  EndBattle(true);
  OpenResult();
  // No rank points are set here. A matched win without them would otherwise show as a loss, but a
  // replay keeps its win.
  EXPECT_EQ(Figures("topReport_", "winIcon_").size(), 1u);

  UseReplay();
  Open(BattleKind::Occupy, 2);
  EndBattle(false);
  Score(kMine, {}, {7, 0, 0, 0, 0});
  OpenResult();
  // The seven kills scored above must not reach the tally.
  EXPECT_EQ(Data().nationOccupyInfo_g.myKillCnt_[2], 0);
}

TEST_F(ResultScreen, EveryButtonTellsTheLobbyWhatToDoNext) {
  struct Case {
    BattleKind kind;
    const char* button;
    int entries;
    int code;
  };
  using enum BattleKind;
  for (const Case& c :
       {Case{History, "OnHistoryListButton", 1, 1}, Case{General, "OnGeneralListButton", 1, 2},
        Case{History, "OnHistoryRestartButton", 1, 3}, Case{History, "OnHistoryRestartButton", 0, 0},
        Case{History, "OnHistoryNextBattleButton", 1, 4}, Case{General, "OnGeneralNextBattleButton", 1, 5},
        Case{Occupy, "OnChallengeButton", 1, 6}, Case{Occupy, "OnRestartChallengeButton", 1, 7},
        Case{Suppress, "OnRestartChallengeButton", 1, 8}, Case{Occupy, "OnChallengeUIButton", 1, 9},
        Case{Suppress, "OnChallengeUIButton", 1, 10}}) {
    SCOPED_TRACE(c.button);
    Open(c.kind);
    EndBattle(true);
    GiveEntries(c.entries);
    OpenResult();
    Tap(fmt::format("BattleUI::{}", c.button));
    // The first button has already decided. This second order must neither replace the code nor
    // stop the change of scene.
    Screen().OnGoLobby();  // too late
    TickUntilScene("SceneLoading", 70);
    EXPECT_EQ(static_cast<int>(Data().battleNextType_g), c.code);
  }
}

}  // namespace Testing
