/*
 * Walks through the menu screens in each language, first with empty lists and then with full ones,
 * and checks and photographs every one. The fixture logs in with the language under test, and its
 * helpers open a screen from the sub menu, wait for it and inspect it. The server's data is filled
 * between the two rounds, so the same path is taken twice.
 */
#include <fmt/format.h>

#include "events/notices/TitleNoticeUI.h"
#include "lobby/HelpPopups.h"
#include "server/rules/Mailbox.h"
#include "server/rules/Matches.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {
namespace {

using namespace Vask;

class MenuScreensLookTest : public LobbyJourney, public testing::WithParamInterface<LanguageType> {
 protected:
  void SetUp() override {
    SetUpWith({.rankPoints = 1234});
    // The language is set in the server's account as well as in the client, so that both sides
    // agree on it.
    WithAccount(ServerOf(GetPilot().GetGame()), "Tester", [](Server::Player& me) { me.language = GetParam(); });
    UseLanguage(GetParam());
  }
  void Inspect(std::string_view screen, std::string_view state = "") {
    SCOPED_TRACE(screen);
    Settle();
    ExpectSoundScreen();
    // The name of the shot holds the number of the language, the screen and the state, so no run
    // overwrites the shots of another language.
    Shot(fmt::format("Menu-{}-{}{}", static_cast<int>(GetParam()), screen, state));
  }
  // The entry is both part of the handler's name and the name of the shot: Mail taps
  // SubMenuUI::OnMailButton. Renaming such a handler breaks the lookup here.
  void InspectEntry(std::string_view entry, std::string_view state) {
    CloseScreens();
    Tap("LobbyUI::OnSubMenu");
    Tap(fmt::format("SubMenuUI::On{}Button", entry));
    Inspect(entry, state);
  }
  void InspectLists(std::string_view state) {
    InspectEntry("Mail", state);
    InspectEntry("Rank", state);
    // The tab belongs to the ranking screen just opened, so this has to come before the next entry
    // closes it.
    Tap("RankingUI::OnCoopTab");
    Inspect("RankCoop", state);
    InspectEntry("BattleRecode", state);
    Tap("BattleRecodeUI::OnCoopTab");
    Inspect("BattleRecodeCoop", state);
    // Notices come last because the test goes on to tap one in the list that is left open.
    InspectEntry("Notice", state);
  }

  void FillLists() {
    Server::GameServer& server = ServerOf(GetPilot().GetGame());
    int n = 0;
    for (const char* name : {"WWWWWWWWWWWW", "常山趙子龍常山趙子龍常山", "관운장", "Red Hare", "Phoenix", "Tiger"}) {
      // Braces are evaluated from left to right, so n is already raised when the points are
      // divided by it: 12000, 6000, 4000 and so on. In the other order the first account would
      // divide by zero.
      SeedAccount(server, {.nickName = name, .nation = ++n % 5, .rankPoints = 12'000 / n});
      WithAccount(server, "Tester", [&](Server::Player& me) {
        Server::Player other = Server::Player::WithNickName(me.world, name).value();
        // Each duel is recorded for both players with opposite flags, and every third one goes the
        // other way, so the list holds both outcomes.
        RecordDuel(me, ContenderOf(other), n % 3 != 0, 0);
        RecordDuel(other, ContenderOf(me), n % 3 == 0, 0);
        RecordCoop(me, ContenderOf(other), 120 / n);
      });
    }
    WithAccount(server, "Tester", [](Server::Player& me) {
      for (const int reward : {1000020, 100000010, 5000040, 201000003, 3000101, 6000201, 2000300}) {
        SendMail(me, Server::MailSubject::SuppressRanking, reward);
      }
    });
  }
};

TEST_P(MenuScreensLookTest, NoScreenCutsATextOrLacksAPicture) {
  Tap("LobbyUI::OnSubMenu");
  Inspect("SubMenu");
  // Only the notices need a scripted reply to be empty; the other lists are empty until the
  // accounts are filled.
  Script(&Api::noticeListApi, R"({"result":0,"notices":[]})");
  InspectLists("Empty");
  Unscript(&Api::noticeListApi);
  FillLists();
  InspectLists("Full");
  Tap("NoticeSlotControl::OnSlotButton");
  Inspect("NoticeDetail");
  // Takes its texts from the open detail screen, so it must be built before the screens are
  // closed.
  const TitleNoticeData welcome{1, TextOf("noticeTitleText_"), TextOf("noticeContentText_"), "", "", 0};
  CloseScreens();

  Lobby().noticeList_.assign(5, welcome);
  Lobby().noticeUI_->ShowUI();
  Inspect("FrontNotice");
  Back();
  // Each popup's class name also gives the handler that closes it, and it must close fully before
  // the next one opens.
  for (HelpPopup* help : Lobby().GetNode().GetAllInChildren<HelpPopup>()) {
    help->ShowUI(true);
    Inspect(help->ClassName());
    Tap(fmt::format("{}::OnCloseButton", help->ClassName()));
    EXPECT_EQ(Lobby().TopPopupUI(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreensLookTest,
                         testing::Values(LanguageType::English, LanguageType::Korean, LanguageType::Jp,
                                         LanguageType::Cn, LanguageType::Tw));

}  // namespace
}  // namespace Testing
