/*
 * Feeds rewards and cards to a reward cell and a card slot and checks which parts show. Each test
 * reuses a single view for all its inputs, so anything left from the previous one would be caught.
 */
#include "core/FrameTest.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/RewardSlotControl.h"
#include "engine/draw/Image.h"

namespace Testing {
using namespace Vask;

using SlotViews = FrameTest;

TEST_F(SlotViews, ARewardCellShowsOnlyItsLatestReward) {
  EnterScene(R"(<Include src="Core/RewardSlot"/>)");
  auto& cell = The<RewardSlotControl>();
  struct Case {
    int type, value, valueEx;
    std::string picture, count;
  };
  // Type 3 counts by valueEx, with 0 shown as 1, and a value of -1 gives the gift picture. Type 4
  // counts by value, so 70 shows as "70".
  const Case cases[] = {
      {3, 51, 0, "FaceIcon/ICon51", "1"},   {4, 70, 0, "Icon/Exp", "70"},       {1, 12000, 0, "Icon/Gold", "12000"},
      {202, 4, 0, "Icon/RandomCard2", "4"}, {3, 34, 5, "FaceIcon/ICon34", "5"}, {3, -1, 2, "Icon/Gift", "2"},
      {103, 9, 0, "Icon/Token3", "9"},      {120, 1, 0, "Icon/Essence", "1"},   {6, 1, 3, "Box/Bronze", "3"}};
  RewardEntity reward;
  for (const Case& c : cases) {
    reward = RewardEntity{.rewardType = RewardType{c.type}, .rewardValue = c.value, .rewardValueEx = c.valueEx};
    cell.SetMissionReward(reward);
    // Either the plain icon or the card shows, and the next line reads the picture from that one.
    ASSERT_NE(IsShown("icon_"), IsShown("card_"));
    EXPECT_EQ(cell.GetNode().Find(IsShown("icon_") ? "icon_" : "cardIcon_")->Get<Image>()->GetPicture(), c.picture);
    EXPECT_EQ(TextOf("cntText_"), c.count);
    ExpectSoundScreen();
  }
  // Uses the last row's reward, whose count was 3 as a mission reward but is 1 here.
  cell.SetTierReward(reward);
  EXPECT_EQ(TextOf("cntText_"), "1");
}

TEST_F(SlotViews, ACardSlotShowsEveryGeneralWhole) {
  EnterScene(R"(<Include src="Core/CardSlot" size="182 218"/>)");
  auto& slot = The<BattleCardSlotControl>();
  for (const GeneralEntity& general : Data().g_generalExcel) {
    const CardPtr card = MakeCard(general.id);
    // Odd ids get level 1 and even ones 0, so both states of the awaken slot occur.
    card->awakenLevel_ = general.id % 2;
    slot.SetCardeckInfo(card);
    EXPECT_EQ(IsShown("decoImg_"), general.rank > 0);
    EXPECT_EQ(IsShown("awakenSlot_"), card->awakenLevel_ > 0);
    ExpectSoundScreen();
  }

  // SetCardDeckInfo, spelled almost like the call above, takes a general rather than a card. Null
  // hides the whole slot, and a bare general shows no class badge.
  slot.SetCardDeckInfo(nullptr);
  EXPECT_FALSE(IsShown("CardSlot"));
  slot.SetCardDeckInfo(Data().GetGeneral(51));
  EXPECT_EQ(TextOf("nameText_"), "Liu Bei");
  EXPECT_FALSE(IsShown("classBg_"));
}

}  // namespace Testing
