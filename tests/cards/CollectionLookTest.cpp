/*
 * Walks through the card screens in five languages and checks that they hold together and that no
 * text is cut. One test takes a single account from the deck page through detail, upgrade,
 * awakening, pick, bonds and specialists, checking and shooting each; the other opens the detail
 * of every general in the table. Both enter first and switch the language afterwards.
 */
#include "cards/CardDeckInfoUI.h"
#include "cards/CollectionJourney.h"
#include "cards/SpecialGeneralUI.h"
#include "engine/draw/Text.h"

namespace Testing {
namespace {

using namespace Vask;

class CollectionLook : public CollectionJourney, public testing::WithParamInterface<LanguageType> {
 protected:
  // Hides the Look without arguments that other card tests use as a pause. The language number in
  // the shot's name keeps the five runs apart.
  void Look(std::string_view screen) {
    SCOPED_TRACE(screen);
    ExpectSoundScreen();
    Shot(fmt::format("cards-{}-{}", screen, static_cast<int>(GetParam())));
  }
};

TEST_P(CollectionLook, EveryScreenIsWholeAndReadable) {
  Enter({.silver = 50'000,
         .tokens = {0, 150, 0, 0, 0, 200, 40},
         .cards = {{kGuanYu, 14, 9, 2}, {kDaQiao, 20, 0, 6}, {kXiaoQiao, 9, 12, 0}},
         .more = [](Server::Player& player) {
           Server::StoreDeck(player, 0, {kCaoCao, 30, kDaQiao, kXiaoQiao, 0});
         }});
  UseLanguage(GetParam());
  // Opens the page anew, now in the chosen language.
  OpenPage(LobbyPage::Deck);
  Look("page");

  OpenCard(kGuanYu);
  Tap("CardDeckInfoUI::OnLevelUpButton");
  Look("detail");
  Tap("CardDeckInfoUI::OnResetButton");
  Tap("CardDeckInfoUI::OnUpgradeButton");
  // Long enough for the result to be up, short enough that it has not ended by itself.
  TickSeconds(1.5f);
  Look("upgrade");
  Tap("CardDeckInfoUI::OnCloseUpgradeResult");
  Tap("CardDeckInfoUI::OnAwakenButton");
  Tap("CardAwakenUI::OnAwakeButton");
  TickSeconds(1.5f);
  Look("awaken");
  Back();
  Tap("CardDeckInfoUI::OnUseButton");
  Look("pick");
  Tap("CardManageUI::OnCancelSettingCardDeck");

  Tap("CardManageUI::OnCoupleButton");
  Tap("GeneralCoupleUI::OnNationTab", 1);
  Look("bonds");
  Back();
  Lobby().GetNode().GetInChildren<SpecialGeneralUI>()->ShowUI();
  Tick();
  Look("specialists");
  Back();
  EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
}

TEST_P(CollectionLook, EveryGeneralsDetailFits) {
  Enter({});
  UseLanguage(GetParam());
  for (const GeneralEntity& general : Data().g_generalExcel) {
    Lobby().ShowCardPreview(MakeCard(general.id));
    for (const Text* text : Lobby().cardDeckInfoUI_->GetNode().GetAllInChildren<Text>()) {
      // Hidden texts may keep a placeholder that no player sees.
      if (!text->IsActive()) continue;
      EXPECT_TRUE(!text->IsCut() && text->GetText() != "none") << general.nameDesc << ": " << text->GetText();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, CollectionLook,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace
}  // namespace Testing
