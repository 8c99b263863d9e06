/*
 * Plays the two nation modes from the lobby into battle and back, running the same tests for each
 * ModeCase. A test calls EnterWith to prepare the account and open the mode, then Choose, Start
 * and Fight, and leaves by a button of the result screen. That order is needed, since each step
 * taps something that the one before brought up. The outcome is then read from the lobby's
 * screens, the shared data and the recorded posts.
 */
#include <fmt/format.h>

#include "battle/ui/results/DeckReport.h"
#include "core/util/TextFormat.h"
#include "lobby/ModeJourney.h"
#include "lobby/nation/NationSuppressUI.h"
#include "support/Accounts.h"

namespace Testing {
namespace {

using namespace Vask;

// Holds what differs between the modes: the parts of handler names, the button's index on the
// challenge page, the region to play and the stage it must lead to. The two pointers to members
// name the account's fields for stamina and paid entries, so EnterWith can set them without asking
// which mode runs.
struct ModeCase {
  std::string screen;
  int entry;
  std::string chooseHandler;
  std::string rankingHandler;
  std::string tabHandler;
  int region;
  int stageId;
  int Server::Account::*stamina;
  int Server::Account::*paidLeft;
};

// GoogleTest finds this function by its name and prints the screen in messages; without it a case
// would appear as raw bytes.
void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.screen; }

/// Both modes by taps alone, against the real server.
class NationJourneyTest : public ModeJourney, public testing::WithParamInterface<ModeCase> {
 protected:
  // Left empty so that the inherited set-up does not run; the tests prepare their own account
  // through EnterWith.
  void SetUp() override {}

  void EnterWith(int stamina, int gold, int paidEntries = 5) {
    SetUpWith({.nation = 1, .gold = gold, .cards = {}, .mail = {}, .more = [&](Server::Player& player) {
                 // The dot and the call bind tighter than .*, so the field is picked from the
                 // parameter first and then applied to the player.
                 player.*GetParam().stamina = stamina;
                 player.*GetParam().paidLeft = paidEntries;
               }});
    OpenChallenge(GetParam().entry);
  }

  // For the first case, Class("BattleReadyUI::OnBattleStart") gives
  // "NationOccupyBattleReadyUI::OnBattleStart".
  static std::string Class(std::string_view part) { return GetParam().screen + std::string(part); }
  static std::string StaminaText() { return TextOf("entriesPill/staminaText_"); }
  void Choose() { Tap(Class("UI::") + GetParam().chooseHandler, GetParam().region); }
  void Start() { Tap(Class("BattleReadyUI::OnBattleStart")); }

  /// Summons, and withdraws after the first kill.
  void Fight() {
    TickUntilScene("SceneBattle");
    EXPECT_EQ(Data().stageId_g, GetParam().stageId);
    TickSeconds(4);
    for (int unit = 0; unit < 4; ++unit) {
      Tap("BattleUI::OnBuildUnitTurret");
      TickSeconds(0.5f);
    }
    // The tests need a kill before withdrawing: they expect a kill count other than 0 in the
    // ranking and a leading nation afterwards. It may take a while, hence three times the usual
    // patience.
    TickUntil([] { return DeckScore::OfBothLanes().Kills() > 0; }, 3 * kPatience);
    Tap("BattleUI::OnExitChallenge");
    Tap("PopupControlUI::OnConfirmButton");
  }
};

TEST_P(NationJourneyTest, FightsRetriesForGoldAndIsRanked) {
  // The stamina pays for the first battle and 50 gold for the retry. That leaves 99 - 50 = 49, one
  // too few for a third.
  EnterWith(1, 99);
  EXPECT_EQ(StaminaText(), "1/5");
  Choose();
  EXPECT_TRUE(IsShown("staminaIcon_"));
  EXPECT_TRUE(ShowsText("-1"));
  Start();
  Fight();
  LeaveResultBy("BattleUI::OnRestartChallengeButton");
  Fight();
  LeaveResultBy("BattleUI::OnChallengeUIButton");
  WaitForLobby();
  EXPECT_EQ(Me().cashGold_, 49);
  // The prefix 14:5 admits 14:50 to 14:59, as the time that has passed by now is not exact.
  EXPECT_THAT(StaminaText(), testing::StartsWith(LocalText(DataMgr::TEXT_ATTENDANCE_REMAIN_TIME) + " 14:5"));

  Tap(Class("UI::") + GetParam().rankingHandler);
  Tap(Class("StateUI::") + GetParam().tabHandler, GetParam().region);
  WaitForRanking();
  EXPECT_THAT(Texts("rankingText_"), testing::ElementsAre("1"));
  EXPECT_NE(TextOf("rankKillText_"), "0");
  EXPECT_EQ(TextOf("myKillText_"), fmt::format("My kills {}/ Rank 1", TextOf("rankKillText_")));
  EXPECT_THAT(TextOf("rewardCntText_"), testing::StartsWith("+"));
  Back();

  // Clears the record, so that the empty list below speaks for the last start alone: the client
  // turns it down without asking the server.
  ForgetPosts();
  Choose();
  EXPECT_TRUE(ShowsText("-50"));
  EXPECT_FALSE(IsShown("staminaIcon_"));
  Start();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_CHALLENGE_NOT_ENOUGH_ENTER_TICKET));
  EXPECT_TRUE(PostedInOrder({}));
}

TEST_P(NationJourneyTest, ABattleCountsForThePlayersNationOnItsResultAndOnTheScreen) {
  const bool occupy = GetParam().entry == kOccupy;
  const std::string_view flags = occupy ? "nationFlagIcons_" : "nationFlags_";
  EnterWith(1, 0);
  EXPECT_TRUE(Views(flags).empty());  // nobody has fought yet, so no nation leads
  if (occupy) {
    EXPECT_THAT(Texts("statusTexts_"), testing::Each("0"));
  }

  Choose();
  Start();
  Fight();
  WaitForResult("BattleUI::OnChallengeUIButton");
  Shot(GetParam().screen + "-result");
  // The second place belongs to the player's nation. Nobody else has fought, so it holds the whole
  // share.
  EXPECT_THAT(Texts("recodeRateTexts_"), testing::ElementsAre("0%", "100%", "0%", "0%", "0%"));
  LeaveResultBy("BattleUI::OnChallengeUIButton");
  WaitForLobby();

  Shot(GetParam().screen + "-after");
  EXPECT_EQ(Views(flags).size(), 1u);
  // The occupation screen counts regions for each nation, so the one region won gives a 1 in the
  // second place. The suppression screen shows the leader's share for each region instead.
  if (occupy) {
    EXPECT_EQ(Data().nationOccupyInfo_g.occupyNations_[GetParam().region], NationType::Chok);
    EXPECT_THAT(Texts("statusTexts_"), testing::ElementsAre("0", "1", "0", "0", "0"));
  } else {
    EXPECT_EQ(NationSuppressUI::GetTopKillNation(GetParam().region), NationType::Chok);
    EXPECT_EQ(Texts("killRateTexts_").at(GetParam().region), "100.0%");
  }
}

TEST_P(NationJourneyTest, TheFlagOfAReplayGoesStraightBackToTheLobby) {
  EnterWith(1, 0);
  Choose();
  Start();
  Fight();
  LeaveResultBy("BattleUI::OnGoLobby");
  WaitForLobby();

  OpenPage(LobbyPage::Battle);
  Tap("LobbyUI::OnGoReplay");
  TickUntilScene("SceneBattle");
  TickSeconds(1);
  ASSERT_TRUE(IsShown("replayUI_"));
  // Forgets the result that the real battle posted, so the checks below find only what the replay
  // sends.
  ForgetPosts();
  Tap("BattleUI::OnExitChallenge");
  EXPECT_FALSE(IsShown("PopupControlUI"));  // a replay has no battle to give up
  TickUntilScene("SceneLobby");
  WaitForLobby();
  EXPECT_TRUE(Posts(&Api::nationConquestResultApi).empty());
  EXPECT_TRUE(Posts(&Api::nationSuppressionResultApi).empty());
  EXPECT_EQ(Data().battleNextType_g, BattleNextType::None);
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

TEST_P(NationJourneyTest, ARefusedStartFreesThePopupAndTheScreen) {
  // The 50 gold would pay for an entry, but none is left to buy. The refusal thus comes from the
  // number of entries, and the gold must stay untouched.
  EnterWith(0, 50, 0);
  Choose();
  // The second attempt shows that the first refusal left the popup usable. After that the popup is
  // closed and opened again for a third.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Start();
    Settle();
    EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_CHALLENGE_OVER_ENTER_CNT));
  }
  Back();
  Choose();
  Start();
  Settle();
  // Adding both counts lets one line serve either mode: three starts, three posts.
  EXPECT_EQ(Posts(&Api::nationConquestStartApi).size() + Posts(&Api::nationSuppressionStartApi).size(), 3u);
  EXPECT_EQ(Me().cashGold_, 50);
}

// The entries 0 and 1 equal kOccupy and kSuppress, which are protected and cannot be named here.
// The stage ends in the region's number: region 11 leads to 200011 and region 3 to 100003.
INSTANTIATE_TEST_SUITE_P(
    Modes, NationJourneyTest,
    testing::Values(ModeCase{"NationOccupy", 0, "OnRegionButton", "OnOccupyStateButton", "OnRegionStateButton", 11,
                             200011, &Server::Account::occupyStamina, &Server::Account::occupyPaidLeft},
                    ModeCase{"NationSuppress", 1, "OnStartSuppressButton", "OnSuppressStateButton", "OnRegionButton", 3,
                             100003, &Server::Account::suppressStamina, &Server::Account::suppressPaidLeft}));

}  // namespace
}  // namespace Testing
