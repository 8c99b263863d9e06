/*
 * Follows a card from the shop into the team: buy a box, reveal the cards, put a new one into a
 * slot, log in again and find it there.
 */
#include "cards/CollectionJourney.h"

namespace Testing {
namespace {

using namespace Vask;
using DrawIntoTeamTest = CollectionJourney;

TEST_F(DrawIntoTeamTest, ACardFromABoxJoinsTheTeamForGood) {
  Enter({.silver = 1000});
  const size_t starters = Me().myHaveCardDeckList.size();
  OpenPage(LobbyPage::Shop);
  Tap("ShopUI::OnGotchaBoxBuyButton", 0);
  Tap("ShopGotchaBoxUI::OnBuyButton");
  Settle();
  // The number of cards is not fixed, so it confirms until the screen closes.
  while (IsShown("CardDrawConfirmUI")) {
    Tap("CardDrawConfirmUI::OnConfirmDraw");
    TickSeconds(2);
  }
  ASSERT_GT(Me().myHaveCardDeckList.size(), starters);
  EXPECT_EQ(Views("newIcon_").size(), Me().myHaveCardDeckList.size() - starters);
  Tap("CardDrawResultUI::OnConfirmButton");

  int newcomer = 0;
  for (const CardPtr& card : Me().myHaveCardDeckList) {
    // Keeps the last card outside the team; the starters are all in it.
    if (std::count(Me().CurrentDeck().begin(), Me().CurrentDeck().end(), card->id) == 0) newcomer = card->id;
  }
  OpenPage(LobbyPage::Deck);
  Pick(newcomer);
  TickSeconds(1);
  TapAt(TeamSlot(3));
  Settle();

  RestartAndLogIn();
  EXPECT_EQ(Me().CurrentDeck()[3], newcomer);
}

}  // namespace
}  // namespace Testing
