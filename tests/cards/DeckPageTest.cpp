/*
 * Plays the deck page as a player does: sorting the list, reading its cells, picking a card and
 * placing it in one of the teams. A card is picked from its detail and then waits, with the list
 * hidden, until a team slot is tapped, the card is dragged there or the pick is cancelled. Placing
 * posts a request, and the team changes with the reply. The longest test follows a team through a
 * restart into battle, so that page, server and battle are held to the same values.
 */
#include "board/PlayGameControl.h"
#include "cards/CollectionJourney.h"
#include "engine/base/Settings.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"

namespace Testing {
namespace {

using namespace Vask;
using testing::ElementsAre;

class DeckPage : public CollectionJourney {
 protected:
  static constexpr int kLiDian = 30;

  // Throws if fewer than count cells are in view.
  static std::vector<int> FirstListed(size_t count) {
    std::vector<int> ids;
    for (size_t i = 0; i < count; ++i) ids.push_back(Cells().at(i)->cardDeckInfo_->id);
    return ids;
  }
  // The named node must exist in the cell; only its being active is in question.
  static bool Marks(int generalId, std::string_view mark) { return CellOf(generalId).Find(mark)->IsActive(); }
  static std::string CopiesOf(int generalId) { return CellOf(generalId).Find("haveCntText_")->Get<Text>()->GetText(); }
  void DragPickTo(Vec2 pixel) { Drag(View("selectedSettingDragSlot_").rect.Center(), pixel); }
};

TEST_F(DeckPage, ATeamBuiltUpgradedAndAwakenedSurvivesARestartAndGoesIntoBattle) {
  // Silver and tokens for one upgrade and one awakening. The single copy is used up by the upgrade
  // from 7 to 8.
  Enter({.silver = 10'000, .tokens = {0, 25, 0, 0, 0, 10, 6}, .cards = {{kGuanYu, 7, 1, 0}, {kDaQiao, 3, 0, 0}}});
  // Kept by value, before the page moves to the second team, to compare both teams with it later.
  const Deck starters = Me().CurrentDeck();
  const int price = Data().GetCardGrowthInfo(7)->nextLevelNeedMoney[CardGrade::Legend];
  const GeneralAwakenInfo step = *Data().GetGeneralAwakenInfo(1);

  Tap("CardManageUI::OnRightButtonForCardDesckTeamSlot");
  Settle();
  Pick(kDaQiao);
  TapAt(TeamSlot(4));
  Settle();
  OpenCard(kGuanYu);
  Tap("CardDeckInfoUI::OnUpgradeButton");
  TickSeconds(1.5f);
  Tap("CardDeckInfoUI::OnCloseUpgradeResult");
  Tap("CardDeckInfoUI::OnAwakenButton");
  Tap("CardAwakenUI::OnAwakeButton");
  Settle();
  Tap("CardAwakenUI::OnCloseButton");
  Tap("CardDeckInfoUI::OnUseButton");
  DragPickTo(TeamSlot(0));
  Settle();

  // Run before and after the restart, so what the client shows at once and what the server has
  // stored must agree.
  const auto expectAllOfIt = [&] {
    EXPECT_EQ(Me().currentCardDeckTeamIndex_, 1);
    // The second team began as the same starters; just the first and last slots were changed. The
    // first team must be untouched.
    EXPECT_THAT(Me().CurrentDeck(), ElementsAre(kGuanYu, starters[1], starters[2], starters[3], kDaQiao));
    EXPECT_EQ(Me().myCardDeckSettings[0], starters);
    EXPECT_EQ(TextsOf("settingCardDeckSlots_/face/nameText_").front(), "Guan Yu");
    EXPECT_EQ(std::tuple(Card(kGuanYu).classLevel, Card(kGuanYu).haveCnt, Card(kGuanYu).awakenLevel_),
              std::tuple(8, 0, 1));
    EXPECT_EQ(Me().moneySilver_, 10'000 - price - step.needSilver);
    EXPECT_THAT(Me().myToken_, ElementsAre(0, 25 - step.needNationToken, 0, 0, 0, 10 - step.needSuppressToken,
                                           6 - step.needPopularToken));
  };
  expectAllOfIt();
  RestartAndLogIn();
  OpenPage(LobbyPage::Deck);
  expectAllOfIt();

  TapAt(TeamSlot(0));
  // The attack as the detail words it, compared below with the unit that battle builds from the
  // same card.
  const std::string shownAttack = TextsOf("infoSlotDescTexts_").at(1);
  Back();
  OpenPage(LobbyPage::Battle);
  Tap("LobbyBattleUI::OnHistoryButton");
  Tap("HistoryModeSelectUI::OnHistoryModeButton");
  Tap("StageHistorySlotItemControl::OnSlotButton");
  TickUntilScene("SceneBattle");
  Tick(2);
  const GeneralData unit = PlayGameControl::Instance()->MakeUnitData(0, 1);
  EXPECT_EQ(std::tuple(unit.generalInfo->id, unit.cardClassLevel, unit.awakenLevel), std::tuple(kGuanYu, 8, 1));
  EXPECT_EQ(std::to_string(unit.ap_), shownAttack);
}

TEST_F(DeckPage, SortsThreeWaysAndRemembersTheOrder) {
  // Da Qiao and Xiao Qiao share a class, and Da Qiao and Li Dian share a number of copies, so two
  // of the orders also need a tie broken.
  Enter({.cards = {{kGuanYu, 8, 2, 0}, {kDaQiao, 12, 30, 0}, {kXiaoQiao, 12, 5, 0}, {kLiDian, 1, 30, 0}}});
  EXPECT_THAT(FirstListed(4), ElementsAre(kDaQiao, kXiaoQiao, kGuanYu, kCaoCao));

  Tap("CardManageUI::OnSortButton");
  Tap("CardManageUI::OnSortButton");  // too soon
  EXPECT_EQ(TextOf("CardManageUI/filters/sortButton/sortText_"), "By Grade");
  EXPECT_THAT(FirstListed(4), ElementsAre(kGuanYu, kCaoCao, kDaQiao, kXiaoQiao));

  TickSeconds(0.5f);
  // The third order is by copies: 30, 30, 5, 2. Da Qiao at class 12 comes before Li Dian at class
  // 1.
  Tap("CardManageUI::OnSortButton");
  RestartAndLogIn();
  OpenPage(LobbyPage::Deck);
  EXPECT_THAT(FirstListed(4), ElementsAre(kDaQiao, kLiDian, kXiaoQiao, kGuanYu));
}

TEST_F(DeckPage, ACellShowsOnlyTheCardItHoldsNow) {
  Enter({.cards = {{kDaQiao, 20, 0, 6}, {kLiDian, 1, 30, 0}}});
  Page().OnTutorialSort();
  EXPECT_EQ(CopiesOf(kLiDian), fmt::format("30/{}", Data().GetCardGrowthInfo(1)->nextLevelNeedCnt[0]));
  EXPECT_TRUE(Marks(kLiDian, "levelupIcon_") && Marks(kLiDian, "teamIcon_"));
  EXPECT_FALSE(Marks(kLiDian, "awakenSlot_"));

  // The cells are reused, so each of the two now holds a card whose marks differ from the last
  // one's.
  Tap("CardManageUI::OnSortButton");  // the two change places
  EXPECT_EQ(CopiesOf(kDaQiao), "MAX");
  EXPECT_TRUE(Marks(kDaQiao, "awakenSlot_"));
  EXPECT_FALSE(Marks(kDaQiao, "levelupIcon_") || Marks(kDaQiao, "teamIcon_") || Marks(kDaQiao, "disableImg_"));

  // Far beyond the end of the list, which stops the scroll at its last cards, those not owned.
  Page().SetScrollPosition(1e6);
  Tick(5);
  for (Cell* cell : Cells()) EXPECT_EQ(cell->GetNode().Find("faceIconImg_")->Get<Image>()->GetColor().a, 1);
  // However long the list, the page makes do with a small set of cells.
  EXPECT_LE(Page().GetNode().GetAllInChildren<Cell>().size(), 20u);
  const int last = Data().g_notMyCardDeckList.back()->id;
  EXPECT_TRUE(Marks(last, "disableImg_"));
  OpenCard(last);
  EXPECT_EQ(TextOf("cardDecknameText_"), LocalText(Data().GetGeneral(last)->nameLocalId));
  EXPECT_FALSE(IsShown("upgradeButton_") || IsShown("awakenButton_") || IsShown("useButton_"));
}

TEST_F(DeckPage, APickWaitsUntilItIsPlacedOrCancelled) {
  Enter({.cards = {{kGuanYu, 7, 0, 0}}});
  const Deck starters = Me().CurrentDeck();
  Pick(kCaoCao);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_ALREADY_SETTING_DECK));
  TapAt(TeamSlot(2));
  EXPECT_FALSE(IsShown("CardDeckInfoUI"));

  Pick(kGuanYu);
  const Vec2 home = View("selectedSettingDragSlot_").rect.Center();
  // A drop beside the team: the card goes back to where it was and nothing is posted.
  DragPickTo(home + Vec2{-350, 40});
  EXPECT_EQ(View("selectedSettingDragSlot_").rect.Center(), home);
  EXPECT_TRUE(Posts(&Api::TeamSettingApi).empty());

  // A refusal shows its code in the toast and leaves the pick waiting, so the player can try
  // again.
  Script(&Api::TeamSettingApi, R"({"result":7})");
  DragPickTo(TeamSlot(1));
  Settle();
  EXPECT_THAT(Toast(), testing::EndsWith(" : 7"));
  EXPECT_TRUE(IsPickWaiting());
  EXPECT_FALSE(IsShown("cardDeckListContent_"));

  Tap("CardManageUI::OnCancelSettingCardDeck");
  EXPECT_FALSE(IsPickWaiting());
  EXPECT_TRUE(IsShown("cardDeckListContent_"));
  EXPECT_EQ(Me().CurrentDeck(), starters);
}

TEST_F(DeckPage, OneRequestAtATimeAndItsReplyOutlivesThePick) {
  Enter({.cards = {{kGuanYu, 7, 0, 0}}});
  Deck expected = Me().CurrentDeck();
  expected[1] = kGuanYu;
  Pick(kGuanYu);
  // Four calls with no tick between them. The first one posts; while it is open, another slot,
  // another team and the cancel post nothing, and the cancel does not keep the reply from being
  // applied.
  Page().OnSettingCardDeckSlot(1);
  Page().OnSettingCardDeckSlot(2);
  Page().OnSelectedCardDeckTeamSlot(3);
  Page().OnCancelSettingCardDeck();
  Settle();
  EXPECT_TRUE(PostedInOrder({&Api::TeamSettingApi}));
  EXPECT_EQ(Me().CurrentDeck(), expected);
}

TEST_F(DeckPage, AnEmptySlotIsDrawnEmptyAndOpensNothing) {
  // Team 0 has gaps in slots 2 and 4, team 4 has a general in slot 2 alone.
  Enter({.cards = {{kDaQiao, 3, 0, 0}, {kXiaoQiao, 3, 0, 0}}, .more = [](Server::Player& player) {
           Server::StoreDeck(player, 0, {kCaoCao, kDaQiao, 0, kLiDian, 0});
           Server::StoreDeck(player, 4, {0, 0, kXiaoQiao, 0, 0});
         }});
  Tap("CardManageUI::OnLeftButtonForCardDesckTeamSlot");
  Tap("CardManageUI::OnSelectedCardDeckTeamSlot", 4);
  Settle();
  // Left of team 0 and right of team 4 lead nowhere, so choosing team 4 is the one request.
  Tap("CardManageUI::OnRightButtonForCardDesckTeamSlot");
  EXPECT_TRUE(PostedInOrder({&Api::TeamChoiceApi}));
  // Slots empty in team 4 are filled from team 0. The last is empty in both and stays 0.
  EXPECT_THAT(Me().CurrentDeck(), ElementsAre(kCaoCao, kDaQiao, kXiaoQiao, kLiDian, 0));
  EXPECT_EQ(TextOf("coupleBuffText_"), fmt::format("Bond Bonus +{}%", Data().GetGeneralCoupleInfo(1)->AddAttackPower));

  Tap("CardManageUI::OnSelectedCardDeckTeamSlot", 0);
  Settle();
  // The gaps of team 0 are still there, and the bond is gone with Xiao Qiao.
  EXPECT_THAT(TextsOf("settingCardDeckSlots_/face/nameText_"), ElementsAre("Cao Cao", "Da Qiao", "Li Dian"));
  EXPECT_EQ(Views("settingCardDeckSlots_/face/faceIconImg_").size(), 3u);
  EXPECT_EQ(TextOf("coupleBuffText_"), "Bond Bonus 0%");
  TapAt(TeamSlot(2));
  EXPECT_FALSE(IsShown("CardDeckInfoUI"));
}

TEST_F(DeckPage, OnlyASisterInTheTeamStartsTheBondTutorial) {
  Enter({.cards = {{kGuanYu, 7, 0, 0}, {kXiaoQiao, 3, 0, 0}}});
  Settings::Instance().Delete("tutorial4");
  for (const int general : {kGuanYu, kXiaoQiao}) {
    Pick(general);
    TapAt(TeamSlot(1));
    Settle();
    // The mark must be 0 after Guan Yu and 1 after Xiao Qiao.
    EXPECT_EQ(Settings::Instance().GetInt("tutorial4"), general == kXiaoQiao);
  }
}

}  // namespace
}  // namespace Testing
