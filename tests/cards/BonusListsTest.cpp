/*
 * Checks two lists reached from the lobby: the bonds between generals and the specialists. Both
 * tests put a small table of their own into the game data after entering and before opening the
 * screen, so the counts and percentages expected there follow from the rows written here. The
 * fixture is the shared deck-page journey under another name.
 */
#include "cards/CollectionJourney.h"
#include "cards/SpecialGeneralUI.h"
#include "cards/views/GeneralCoupleListItemControl.h"
#include "engine/draw/Image.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

using BonusLists = CollectionJourney;

TEST_F(BonusLists, BondsAreListedByNationInCellsThatKeepNothingOfTheLast) {
  Enter({});
  Data().g_generalCoupleExcel_ = Table<GeneralCoupleInfo>({
      {.id = 1, .nameLocalId = 200, .coupleCnt = 5, .Nation = 0, .AddAttackPower = 30, .generalIds_ = {1, 2, 3, 4, 5}},
      {.id = 2, .nameLocalId = 201, .coupleCnt = 2, .Nation = 2, .AddAttackPower = 6, .generalIds_ = {6, 7}},
  });
  const auto background = [] {
    return Lobby()
        .GetNode()
        .GetInChildren<GeneralCoupleListItemControl>()
        ->GetNode()
        .GetInChildren<Image>()
        ->GetPicture();
  };
  Tap("CardManageUI::OnCoupleButton");
  // The first entry is the bond of the current team, which has none yet; the listed rows follow
  // it.
  EXPECT_THAT(TextsOf("coupleCountText_"), ElementsAre("-", "5 Generals"));
  EXPECT_THAT(TextsOf("coupleAttackText_"), ElementsAre("0%", "+30%"));
  EXPECT_EQ(Views("slotBgImg_/Row/cardSlots_").size(), 5u);
  const std::string ofFive = background();

  Tap("GeneralCoupleUI::OnNationTab", 2);
  EXPECT_EQ(Views("slotBgImg_/Row/cardSlots_").size(), 2u);
  EXPECT_NE(background(), ofFive);

  Back();
  // Generals 6 and 7 complete the second bond whatever their order and whoever stands between
  // them.
  Me().CurrentDeck() = {7, kCaoCao, 6};
  Tap("CardManageUI::OnCoupleButton");
  EXPECT_THAT(TextsOf("coupleAttackText_"), ElementsAre("+6%", "+30%"));
}

TEST_F(BonusLists, SpecialistsFillNoMoreSlotsThanThereAre) {
  Enter({});
  SpecialGeneralEntity row;
  // Twelve ids for ten slots, and a second legend id that yields no name.
  row.normalGeneralIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  row.legendGeneralIds = {kGuanYu, 99'999};
  row.apNormalBuff = 1;
  row.apLegendBuff = 4;
  Data().g_specialGeneralExcel_ = Table<SpecialGeneralEntity>({row});
  Lobby().GetNode().GetInChildren<SpecialGeneralUI>()->ShowUI();
  Tick();
  EXPECT_THAT(TextsOf("buffValueTexts_"), ElementsAre("+4%", "+0%", "+0%", "+1%"));
  EXPECT_EQ(Views("normalCardSlots_").size(), 10u);
  EXPECT_THAT(TextsOf("legendCardSlots_/nameText_"), ElementsAre("Guan Yu"));
  Back();
  EXPECT_FALSE(IsShown("SpecialGeneralUI"));
}

}  // namespace
}  // namespace Testing
