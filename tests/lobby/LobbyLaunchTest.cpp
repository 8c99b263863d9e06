/*
 * Checks how the lobby starts a battle and what it does on the way back from one. A launch sets
 * the mode flags and the stage in the shared game data, in some cases only after the server
 * accepts, and then the scene changes. The tests read those flags as one line of text through
 * Selection. For a return, battleNextType_g tells the lobby whether to fight again, open a certain
 * page or screen, or just appear, and a curtain hides the lobby meanwhile.
 */
#include <fmt/format.h>

#include "core/ui/NestedScrollManager.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "lobby/history/StageHistoryUI.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using enum BattleNextType;

class LobbyLaunchTest : public LobbyJourney {
 protected:
  void SetUp() override {
    LobbyJourney::SetUp();
    // The return actions start from the battle that was last fought, so each kind needs one on
    // record: campaign stage 7, the first general in the table, and regions 3 and 2.
    Data().stageHistoryInfo_g = Data().GetStageStory(7);
    Data().prevStageGeneralId_g = Data().g_stageGeneralExcel.begin()->Id;
    Data().nationOccupyInfo_g.currentBattleRegion_ = 3;
    Data().nationSuppressInfo_g.currentBattleRegion_ = 2;
  }

  // One body serves all three start requests, since it holds the stamina and gold fields of each.
  // It has to be scripted before the return, because the request goes out during it.
  void AnswerStartsWith(int result) {
    for (const Operation start :
         {&Api::historyStartApi, &Api::nationConquestStartApi, &Api::nationSuppressionStartApi}) {
      Script(start, fmt::format(R"({{"result":{},"stamina":4,"cashGold":55,"conquestStamina":1,"conquestPayTicket":2,
                                    "suppressionStamina":3,"suppressionPayTicket":4}})",
                                result));
    }
  }

  /// The mode flags that are set, and the stage.
  static std::string Selection() {
    // The names appear in the order of this table, each followed by a space, and the stage comes
    // last. With only the co-operative flag set and stage 9, the text is "coop 9".
    const DataMgr& data = Data();
    const std::pair<bool, const char*> flags[] = {
        {data.bReplayMode_g, "replay"},        {data.bPvpMode_g, "online"},
        {data.bPvpBotMode_g, "bot"},           {data.bCooperationMode_g, "coop"},
        {data.bStageGeneralMode_g, "general"}, {data.bStageHistoryMode_g, "history"},
        {data.bNationOccupyMode_g, "occupy"},  {data.bNationSuppressMode_g, "suppress"}};
    std::string text;
    for (const auto& [set, name] : flags) text += set ? std::string(name) + " " : "";
    return text + std::to_string(data.stageId_g);
  }
};

TEST_F(LobbyLaunchTest, TheFirstLaunchWinsAndLeavesAfterTheFade) {
  // Leftovers of other modes are set first. The launch must clear both flags, but it leaves the
  // stage at 9.
  Data().bPvpMode_g = Data().bStageHistoryMode_g = true;
  Data().stageId_g = 9;
  Lobby().OnGoCooperationBattle();
  // These three calls come after a launch has begun and must change nothing. The empty list of
  // posts below shows that the history start was not even sent.
  Lobby().GoHistoryBattle(1);
  Lobby().SendHistoryStart(0, 1, 0);
  Lobby().OnTitleUI();
  EXPECT_EQ(Selection(), "coop 9");

  // The checks at 0.9 and 1.1 seconds bracket a fade of one second: the lobby already refuses taps
  // at the first, and the battle scene stands at the second.
  TickSeconds(0.9f);
  EXPECT_FALSE(CanTap("LobbyBattleUI::OnPvpButton"));
  EXPECT_TRUE(PostedInOrder({}));
  TickSeconds(0.2f);
  EXPECT_EQ(Scene(), "SceneBattle");
}

TEST_F(LobbyLaunchTest, TheReplayButtonNeedsAReplay) {
  Tap("LobbyUI::OnGoReplay");
  EXPECT_FALSE(Data().bReplayMode_g);
  EXPECT_EQ(Toast(), "There is no battle to replay yet.");

  // Saving a replay with two decks is what makes the button work after the refusal above.
  Data().replayInfo_g.myCardDeckSettings = Data().replayInfo_g.enemyCardDeckSettings = Me().CurrentDeck();
  Data().SaveReplay();
  Tap("LobbyUI::OnGoReplay");
  TickUntilScene("SceneBattle");
  EXPECT_TRUE(Data().bReplayMode_g);
}

// The button starts the battle that the replay kept, whatever a later match with the computer left set; a replay
// whose battle is not kept plays in the present mode, but never as a match.
TEST_F(LobbyLaunchTest, TheReplayButtonStartsTheKeptBattleWhateverALaterMatchLeft) {
  // Each pair holds the stored text and the selection it must start. In the second the 7 comes
  // back as the stage, and in the third the five 4s come back as the enemy's levels.
  const std::pair<const char*, std::string> cases[] = {
      {"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "replay 0 levels 0 0 0 0 0"},
      {"9 7 1 0 0 0 0 0 0 0 0 0 0 0 0 0", "replay coop history 7 levels 0 0 0 0 0"},
      {"2 0 0 0 0 100 4 4 4 4 4 1 1 1 1 1", "replay bot 0 levels 4 4 4 4 4"},
      {"", "replay coop 9 levels 9 9 9 9 9"}};
  Data().replayInfo_g.myCardDeckSettings = Data().replayInfo_g.enemyCardDeckSettings = Me().CurrentDeck();
  Data().SaveReplay();
  for (const auto& [kept, started] : cases) {
    SCOPED_TRACE(kept);
    Settings::Instance().SetString("ReplayBattle", kept);
    Data().ClearModeFlags();
    // Every round starts from the same leftovers: two flags, stage 9 and levels of 9. A kept
    // battle must replace them all, while the last case expects them back without the bot flag.
    Data().bPvpBotMode_g = Data().bCooperationMode_g = true;  // a co-operative match with the computer
    Data().stageId_g = 9;
    Data().enemyTeamCardDeckClassLevels_g.fill(9);
    Tap("LobbyUI::OnGoReplay");
    EXPECT_EQ(fmt::format("{} levels {}", Selection(), fmt::join(Data().enemyTeamCardDeckClassLevels_g, " ")), started);
    TickUntilScene("SceneBattle");
    ReturnFromBattle();
    WaitForLobby();
  }
}

TEST_F(LobbyLaunchTest, ReturnActionsThatFightAgainNeverShowTheLobby) {
  // Stage 7 is fought again as 7 or followed by 8. Region 3 of the occupation gives stage 200003,
  // and region 2 of the suppression gives 100002.
  const std::pair<BattleNextType, std::string> cases[] = {{GoToRestartHistory, "history 7"},
                                                          {GoToNextBattleHistory, "history 8"},
                                                          {GoToRestartOccupy, "occupy 200003"},
                                                          {GoToRestartSuppress, "suppress 100002"}};
  AnswerStartsWith(0);
  for (const auto& [action, selection] : cases) {
    SCOPED_TRACE(selection);
    ReturnFromBattle(action);
    Settle();
    EXPECT_EQ(Selection(), selection);
    // The condition runs on every tick until the battle scene appears, so a single frame with the
    // curtain less than opaque fails the test.
    TickUntil([] {
      if (Scene() == "SceneBattle") return true;
      EXPECT_EQ(Scenes::Instance().Root().Find("fadePanel")->Alpha(), 1);
      return false;
    });
    // The action must be used up, or the next visit to the lobby would carry it out again.
    EXPECT_EQ(Data().battleNextType_g, None);
  }
  EXPECT_EQ(Me().cashGold_, 55);
  EXPECT_EQ(Me().suppressStamina_, 3);
  EXPECT_EQ(Me().suppressPayEnterCnt_, 4);

  // The next general's battle needs no waiting here: the scene has already changed when the return
  // ends.
  ReturnFromBattle(GoToNextBattleGeneral);
  EXPECT_EQ(Scene(), "SceneBattle");
  EXPECT_TRUE(Data().bStageGeneralMode_g);
  EXPECT_EQ(Data().stageId_g, Data().prevStageGeneralId_g);
}

TEST_F(LobbyLaunchTest, TheOtherReturnActionsOpenTheirPlace) {
  struct Case {
    BattleNextType action;
    LobbyPage page;
    std::string screen;
  };
  // This is the last campaign stage, so the action for the next battle finds none and just opens
  // the battle page.
  Data().stageHistoryInfo_g = Data().GetStageStory(DataMgr::MAX_HISTORY_STAGE);
  for (const Case& c :
       {Case{GoToHistoryList, LobbyPage::Battle, "StageHistoryUI"}, Case{GoToNextBattleHistory, LobbyPage::Battle, ""},
        Case{GoToChallenge, LobbyPage::Challenge, ""}, Case{GoToGeneralList, LobbyPage::Battle, "StageGeneralUI"},
        Case{GoToOccuppyUI, LobbyPage::Challenge, "NationOccupyUI"},
        Case{GoToSuppressUI, LobbyPage::Challenge, "NationSuppressUI"}, Case{None, LobbyPage::Battle, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.action));
    ReturnFromBattle(c.action);
    WaitForLobby();
    EXPECT_EQ(Lobby().mainMenuScroll_->TargetIndex(), static_cast<int>(c.page));
    const UIBase* top = Lobby().TopPopupUI();
    // An empty name in a case means that no screen may be open.
    EXPECT_EQ(top != nullptr ? top->GetNode().Name() : "", c.screen);
  }
}

TEST_F(LobbyLaunchTest, ARefusedReturnActionUncoversTheLobby) {
  struct Case {
    BattleNextType action;
    int result;
    std::string toast;
  };
  // The meaning of a result depends on the request: 6 is a used-up number of entries for a
  // suppression, but for a campaign stage it falls to the general network error with the number
  // attached.
  for (const Case& c : {Case{GoToRestartHistory, 1, LocalText(DataMgr::TEXT_NEED_CLEAR_PREV_STAGE)},
                        Case{GoToRestartOccupy, 2, LocalText(DataMgr::TEXT_NOT_ENOUGH_GOLD)},
                        Case{GoToRestartSuppress, 6, LocalText(DataMgr::TEXT_CHALLENGE_OVER_ENTER_CNT)},
                        Case{GoToNextBattleHistory, 6, LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 6"}}) {
    AnswerStartsWith(c.result);
    ReturnFromBattle(c.action);
    Settle();
    EXPECT_EQ(Toast(), c.toast);
    // After a refusal no battle will come to lift the curtain, so the lobby has to uncover itself
    // and accept taps again.
    WaitForLobby();
    EXPECT_TRUE(CanTap("LobbyBattleUI::OnPvpButton"));
  }
}

TEST_F(LobbyLaunchTest, AMessageBoxCanBeAnsweredWhileTheLobbyIsCovered) {
  AnswerStartsWith(Reply::kMaintenance);
  ReturnFromBattle(GoToRestartHistory);
  Settle();
  EXPECT_TRUE(IsShown("fadePanel"));
  // The message box must lie above the curtain. If the curtain took its taps, the player would be
  // stuck on a covered screen.
  ASSERT_TRUE(CanTap("PopupControlUI::OnConfirmButton"));
  Back();
  EXPECT_TRUE(HasQuit());
}

TEST_F(LobbyLaunchTest, TheReplyStartsTheStageThatWasAskedForAndOnlyOneIsPaid) {
  AnswerStartsWith(0);
  StageHistoryUI& list = *Lobby().stageHistoryUI_;
  list.ShowUI();
  list.OnStageSelected(*Data().GetStageStory(1));
  // While the first request is still unanswered, the list is reopened, set to another difficulty
  // and asked for stage 126. The reply must not pick up any of this.
  list.ShowUI();
  list.OnChangeDifficulty(1);
  list.OnStageSelected(*Data().GetStageStory(126));
  Settle();

  EXPECT_EQ(Posts(&Api::historyStartApi).size(), 1u);
  // Stage and difficulty come from the moment of the first choice: stage 1 at difficulty 0, and
  // only one request was posted.
  EXPECT_EQ(Selection(), "history 1");
  EXPECT_EQ(Data().stageHistoryInfo_g->Id, 1);
  EXPECT_EQ(Data().stageHistoryDifficulty_g, 0);
}

}  // namespace
}  // namespace Testing
