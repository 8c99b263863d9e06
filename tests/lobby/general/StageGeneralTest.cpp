/*
 * Checks the list of general battles: where it stands when opened, what it shows where data is
 * missing, and that a battle begun from it leads back to the same general. Most tests open the
 * screen directly with a general's id, where 0 marks none; the last one goes by taps through the
 * battle scene. IsAt judges by what is drawn, so marking and scrolling are tested together.
 */
#include "engine/controls/RecyclingList.h"
#include "lobby/ModeJourney.h"
#include "lobby/general/StageGeneralUI.h"

namespace Testing {
namespace {

using namespace Vask;

class StageGeneralTest : public ModeJourney {
 protected:
  static StageGeneralUI& Screen() { return *Lobby().stageGeneralUI_; }
  static RecyclingList& List() { return *Screen().GetNode().GetAllInChildren<RecyclingList>().at(0); }

  void Open(int generalId) {
    Screen().ShowUI(generalId);
    Tick(2);
  }

  /// Whether that general's cell is the only marked one, and wholly in view.
  static bool IsAt(int generalId) {
    const auto marks = Views("StageGeneralCell/selectedIcon_");
    if (marks.size() != 1) return false;
    const Rect mark = marks[0].rect;
    // One unit of slack allows for rounding: a mark 100 high passes with 99 in view and fails with
    // 98.
    if (mark.Intersection(marks[0].window).Size().y < mark.Size().y - 1) return false;
    return std::ranges::any_of(Views("details_/nameText_"), [&](const App::NodeView& name) {
      return mark.Contains(name.rect.Center()) && name.text == LocalText(Data().GetGeneral(generalId)->nameLocalId);
    });
  }
};

TEST_F(StageGeneralTest, OpensAtTheLastGeneralInTheirTab) {
  Open(0);
  EXPECT_EQ(List().Offset(), 0);
  EXPECT_FALSE(IsShown("StageGeneralCell/selectedIcon_"));
  // Each pair is a general and the number of cells in their tab. The tabs follow each other by id:
  // 44, then 44 + 101 = 145, then 210, then 252. So 44, 210 and 252 are the last of their tabs,
  // and 1 and 45 the first.
  const std::pair<int, int> generalAndTabLength[] = {{44, 44}, {45, 101}, {104, 101}, {210, 65}, {1, 44}, {252, 42}};
  for (const auto& [general, length] : generalAndTabLength) {
    Open(general);
    EXPECT_EQ(List().Count(), length);
    EXPECT_TRUE(IsAt(general)) << general;
  }
  Tap("StageGeneralUI::OnOrderTabButton", 1);
  EXPECT_EQ(List().Count(), 101);
  EXPECT_FLOAT_EQ(List().Normalized(), 1);
}

TEST_F(StageGeneralTest, AMissingCountIsZeroAndAMissingStageIsEmpty) {
  Open(0);
  Me().myStageGeneralPlayCnt_ = {{3, 7}};
  // The table keeps generals 2 and 3 while the counts know only 3, so general 2 must show 0.
  // Opening again makes a list that was already filled take up the new data.
  Data().g_stageGeneralExcel = Table<StageGeneralEntity>({*Data().GetStageGeneral(2), *Data().GetStageGeneral(3)});
  Open(0);
  const std::string unit = LocalText(DataMgr::TEXT_HISTORY_GENERAL_PLAY_CNT);
  EXPECT_THAT(Texts("playCntText_"), testing::UnorderedElementsAre("0" + unit, "7" + unit));
  EXPECT_EQ(std::ssize(Views("details_/stars/starImgs_")), Data().GetGeneral(2)->rank + Data().GetGeneral(3)->rank + 2);

  const Rect list = View("StageGeneralUI/body/scrollList_").rect;
  // This tap falls on an entry without a stage and must start nothing; the next one, 230 further
  // along, reaches general 2.
  TapAt(list.min + Vec2{500, 100});
  EXPECT_FALSE(Data().bStageGeneralMode_g);
  TapAt(list.min + Vec2{500, 330});
  EXPECT_EQ(Data().stageId_g, 2);
}

TEST_F(StageGeneralTest, AStageIsPlayedTwiceAndFoundAgainInTheList) {
  Tap("LobbyUI::OnGoGeneralBattleUI");
  Tap("StageGeneralUI::OnOrderTabButton", 2);
  Tap("StageGeneralSlotItemControl::OnSlotButton");
  const int general = Data().stageId_g;
  EXPECT_THAT(general, testing::AllOf(testing::Ge(146), testing::Le(152)));

  // The first button leads through the lobby into a second battle with the same general, the
  // second one back to the list. Hence each pass begins by waiting for the battle scene.
  for (const char* button : {"BattleUI::OnGeneralNextBattleButton", "BattleUI::OnGeneralListButton"}) {
    TickUntilScene("SceneBattle");
    EXPECT_TRUE(Data().bStageGeneralMode_g);
    EXPECT_EQ(Data().stageId_g, general);
    LeaveResultBy(button);
  }
  WaitForLobby();
  EXPECT_TRUE(IsAt(general));
}

}  // namespace
}  // namespace Testing
