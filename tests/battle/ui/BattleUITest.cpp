/*
 * Drives the battle screen by taps and ticks and reads back what it shows: the opening, the panels
 * and speeds of the modes, the summon and card buttons, cut-ins, castle hearts and the ways out.
 * Tests of the opening use Enter and watch it run, while the others use Open, which hands over a
 * battle whose curtain has lifted. Several tests loop over a table of cases and open a new battle
 * for each row. The waits are chosen to fall between two steps of an animation, so a change of
 * timing in the screen can move them.
 */
#include <set>

#include <fmt/format.h>

#include "battle/ui/BattleScreenTest.h"
#include "battle/ui/CutInUI.h"
#include "engine/base/Settings.h"
#include "engine/draw/Image.h"

namespace Testing {
using namespace Vask;

using BattleScreen = BattleScreenTest;

TEST_F(BattleScreen, ADuelOpensWithTheRouletteAndThenTheCallToBattle) {
  // The checks sit at 2, 5.2, 7.6 and 9.6 seconds after this: strip spinning, boss revealed, call
  // to battle, call gone.
  Enter(BattleKind::Practice);
  TickSeconds(2);
  Look("roulette-spin");
  const std::string boss = "Boss/" + std::to_string(Battle().bossInfo_->id);
  // A set folds repeated pictures together, so a size of 4 below means four different bosses on
  // the strip, none of them the one that was drawn.
  std::set<std::string> strip;
  Screen().GetNode().Visit([&](const Node& node) {
    if (node.Name() == "dummyBossImgs_") strip.insert(node.Get<Image>()->GetPicture());
  });
  EXPECT_EQ(strip.size(), 4u);
  EXPECT_FALSE(strip.contains(boss));
  EXPECT_FALSE(IsShown("bossImg_"));

  TickSeconds(3.2f);
  Look("roulette-reveal");
  // Boss names start at text 10000, so the boss with id 1 has 9999 + 1.
  EXPECT_EQ(TextOf("bossNameText_"), LocalText(9999 + Battle().bossInfo_->id));
  EXPECT_TRUE(IsShown("bossImg_"));
  EXPECT_EQ(Screen().GetNode().Find("bossImg_")->Get<Image>()->GetPicture(), boss);
  EXPECT_EQ(Devices().speakers.TimesPlayed("Sound/Battle/BossRoulette"), 1);

  TickSeconds(2.4f);
  Look("battle-start");
  EXPECT_FALSE(IsShown("mainUI_"));
  EXPECT_TRUE(IsShown("BattleStart"));
  TickSeconds(2);
  EXPECT_FALSE(IsShown("BattleStart"));
}

TEST_F(BattleScreen, EachModeHasItsOwnPanelsAndSpeeds) {
  struct Case {
    BattleKind kind;
    bool matched;
    std::string panel;
    std::vector<int> speeds;  ///< after each tap
  };
  const Case cases[] = {
      {BattleKind::Practice, true, "pvp", {}},          {BattleKind::CoopPractice, false, "coop", {}},
      {BattleKind::CoopPractice, true, "coop", {2, 1}}, {BattleKind::General, false, "story", {2, 4, 1}},
      {BattleKind::History, false, "story", {2, 4, 1}}, {BattleKind::Occupy, false, "challenge", {2, 4, 1}}};
  for (const Case& c : cases) {
    // The opponent is set again for each row that wants one. The co-op row without a match
    // directly follows a matched row and relies on that opponent not carrying over.
    if (c.matched) UseOpponent(kRivalDeck);
    Open(c.kind);
    Look(fmt::format("hud-{}", static_cast<int>(c.kind)));
    // Each of the four names is compared with the expected one, so a second panel left on show
    // fails as well as a missing one.
    for (const std::string panel : {"pvp", "coop", "story", "challenge"}) {
      EXPECT_EQ(IsShown(panel + "TopUI_"), panel == c.panel);
      EXPECT_EQ(IsShown(panel + "CenterUI_"), panel == c.panel);
    }
    EXPECT_EQ(IsShown("speed1Button_"), !c.speeds.empty());
    // A tap moves one step along 1, 2, 4 and back to 1, while a matched co-op battle goes from 2
    // straight back to 1. An empty list makes no tap.
    for (const int speed : c.speeds) {
      Tap("BattleUI::OnGameSpeedChange");
      EXPECT_EQ(Time::Scale(), speed);
      EXPECT_EQ(TextOf("gameSpeedText_"), std::to_string(speed) + "x");
    }
  }
}

TEST_F(BattleScreen, OnlyAStageRestoresTheStoredSpeed) {
  for (const auto& [kind, stored, label] :
       {std::tuple{BattleKind::Suppress, 2, "1x"}, {BattleKind::General, 77, "1x"}, {BattleKind::History, 2, "4x"}}) {
    Settings::Instance().SetInt("GameSpeed", stored);
    Open(kind);
    EXPECT_EQ(TextOf("gameSpeedText_"), label);
  }
  // The history row came last and left the clock at 4, so the end of the battle has something to
  // reset.
  EXPECT_EQ(Time::Scale(), 4);
  EndBattle(false);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleScreen, SummonAndAutoMergeShareOneLock) {
  Open(BattleKind::Practice);
  Local().AddSp(1000);
  Tap("BattleUI::OnBuildUnitTurret");
  TickSeconds(0.3f);
  // Only 0.3 seconds after the first summon the lock still holds, so this tap is dropped and one
  // unit stands at the end.
  Tap("BattleUI::OnBuildUnitTurret");
  TickSeconds(0.5f);
  EXPECT_EQ(Local().UnitCount(), 1);
  EXPECT_EQ(TextOf("buildSpText_"), "20");
  EXPECT_EQ(TextOf("spText_"), std::to_string(Local().currentSP_));

  Tap("BattleUI::OnAutoMixUnitTurret");
  // The merge has taken the lock at this same moment, so the summon does nothing. A quarter of a
  // second later the lock is free again and the next summon counts.
  Tap("BattleUI::OnBuildUnitTurret");
  TickSeconds(0.25f);
  EXPECT_EQ(Local().UnitCount(), 1);
  Tap("BattleUI::OnBuildUnitTurret");
  TickSeconds(0.5f);
  EXPECT_EQ(Local().UnitCount(), 2);
}

TEST_F(BattleScreen, ACardAtItsHighestLevelCallsTheCutInAndLosesItsPriceForGood) {
  Open(BattleKind::Practice);
  const Turret& unit = PlaceUnit(kMine, 7, 1);
  Local().AddSp(2000);
  // Four taps take the card to its top, with the label going from 3 to 5 on the last one.
  for (const char* label : {"1", "2", "3", "5"}) {
    Tap("PlayGameControl::OnCardDeckSlot", 0);
    TickSeconds(0.6f);
    EXPECT_EQ(TextOf("cardDeskSlots/cardCntUI_/levelText"), label);
  }
  EXPECT_EQ(TextOf("CutInUI/ui_/chatBoxAni_/msgText_"),
            LocalText(Data().GetCutInInfoByCondition(1, 0, 0)->mentLocalId));
  Look("cut-in");

  Screen().ShowDragDeckInfo(true, &unit);
  Look("drag");
  // While a unit is dragged a single card stays on show and the prices are hidden.
  EXPECT_EQ(Views("cardDeskSlots").size(), 1u);
  EXPECT_FALSE(IsShown("spUI_"));
  EXPECT_NE(TextOf("dragUnitskillDescText_"), "");
  // A brace left in the text would mean a placeholder that was not filled in.
  EXPECT_THAT(TextOf("dragUnitskillDescText_"), testing::Not(testing::HasSubstr("{")));
  Screen().ShowDragDeckInfo(false, nullptr);
  EXPECT_EQ(Views("cardDeskSlots").size(), 5u);
  // Five cards come back but four prices, since the card at its highest level has none any more.
  EXPECT_EQ(Views("spUI_").size(), 4u);
}

TEST_F(BattleScreen, ANewCutInRevivesAClosingOneButAMissingRowDoesNot) {
  Open(BattleKind::Practice);
  CutInUI& cutIn = *Screen().cutInUI_;
  cutIn.ShowCutInUI(Data().GetCutInInfoByCondition(0, 0, 1));
  Tap("CutInUI::OnCloseButton");
  TickSeconds(0.8f);
  // The first cut-in is still on its way out here. The second must get its full time, so it is
  // looked for 2.9 seconds later.
  cutIn.ShowCutInUI(Data().GetCutInInfoByCondition(0, 0, 2));
  TickSeconds(2.9f);
  EXPECT_TRUE(View("charImg_").onScreen);
  EXPECT_TRUE(View("chatBoxAni_/msgText_").onScreen);
  TickSeconds(0.6f);
  // A null row must not extend the cut-in on show, which is gone 4.1 seconds after it came (2.9 +
  // 0.6 + 0.6).
  cutIn.ShowCutInUI(nullptr);
  TickSeconds(0.6f);
  EXPECT_FALSE(IsShown("CutInUI/ui_"));
}

TEST_F(BattleScreen, ACastleSmokesAsItsHeartsGo) {
  Open(BattleKind::Practice);
  // Smoke comes at two hearts and fire joins it at one, but at none both are out again.
  for (const auto& [hp, smoke, fire] :
       {std::tuple{3, false, false}, {2, true, false}, {1, true, true}, {0, false, false}}) {
    Screen().UpdateCastleHp(hp, true);
    EXPECT_EQ(std::ssize(Views("playerHpIcon_")), hp);
    EXPECT_EQ(IsShown("baseSmoke1_"), smoke);
    EXPECT_EQ(IsShown("baseSmoke2_"), fire);
  }
  // The calls above were for the player's side, so the enemy's three hearts have to be untouched.
  EXPECT_EQ(Views("enemyHpIcon_").size(), 3u);
}

TEST_F(BattleScreen, LeavingAsksFirstAndOnlyEndsABattleThatHasAResult) {
  struct Case {
    BattleKind kind;
    bool matched;
    const char* button;
    bool endsAsALoss;
  };
  for (const Case& c : {Case{BattleKind::Practice, false, "BattleUI::OnSerrenderButton", false},
                        Case{BattleKind::History, false, "BattleUI::OnExitHistroy", false},
                        Case{BattleKind::Practice, true, "BattleUI::OnSerrenderButton", true},
                        Case{BattleKind::Occupy, false, "BattleUI::OnExitChallenge", true}}) {
    SCOPED_TRACE(c.button);
    if (c.matched) UseOpponent(kRivalDeck);
    Open(c.kind);
    // Set to something other than None, so that the reset on confirming can be seen.
    Data().battleNextType_g = BattleNextType::GoToChallenge;
    Tap(c.button);
    Tap("PopupControlUI::OnCancelButton");
    // Long enough for a departure to show, had the cancelled question started one.
    TickSeconds(1.5f);
    ASSERT_EQ(Scene(), "SceneBattle");
    EXPECT_TRUE(Battle().bStart_);

    Tap(c.button);
    Tap("PopupControlUI::OnConfirmButton");
    EXPECT_EQ(Battle().bGameOver_, c.endsAsALoss);
    EXPECT_EQ(Data().battleNextType_g, BattleNextType::None);
    // A battle that ends as a loss goes through its result and needs a tap to leave, while the
    // others go to the loading scene by themselves.
    if (c.endsAsALoss) {
      TickUntilShown("lobbyButton_");
      Tap("BattleUI::OnGoLobby");
    }
    TickUntilScene("SceneLoading", 70);
    EXPECT_EQ(Data().nextScene_g, "SceneLobby");
  }
}

TEST_F(BattleScreen, AQuestionStillOpenWhenTheBattleEndsIsWithdrawn) {
  Open(BattleKind::Practice);
  Tap("BattleUI::OnSerrenderButton");
  EndBattle(true);
  EXPECT_FALSE(IsShown("PopupControlUI"));
}

TEST_F(BattleScreen, PracticeForgetsTheLastOpponentAndAnEarlyEndSkipsTheOpening) {
  Data().enemyNickName_ = "Yesterday";
  Enter(BattleKind::Practice);
  TickSeconds(2);
  EXPECT_NE(TextOf("pvpEnemyNickName_"), "Yesterday");
  // The battle ends two seconds in, with the roulette still turning. After the wait, the moment at
  // which the call to battle would have come has passed.
  EndBattle(false);
  TickSeconds(5.5f);
  EXPECT_FALSE(IsShown("BattleStart"));
}

}  // namespace Testing
