/*
 * Checks what the title does before and during the loads that lead to the lobby: maintenance,
 * forced updates, the choice of server, the Korean terms and failing requests. The first tests
 * script the status reply, which decides whether the title may go on to the login at all.
 * TitleFailure then runs the same two tests for each of six requests, replacing one answer at a
 * time while the others stay sound. A failed request leads back to the logo scene or, for the
 * shared result codes, out of the game.
 */
#include <fmt/format.h>

#include "title/ScriptedTitle.h"

namespace Vask {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::ScriptedServer;

using TitleStart = ScriptedTitle;

TEST_F(TitleStart, MaintenanceShowsTheStoresMessageBeforeAnyUpdateAndQuits) {
  const std::tuple<StoreType, const char*, const char*> cases[] = {
      {StoreType::Google, "maintenancePlayStoreTime", "Back soon"},
      {StoreType::Apple, "maintenanceAppStoreTime", "Back later"},
      {StoreType::OneStore, "maintenanceOneStoreTime", "점검 중"}};
  for (const auto& [store, key, message] : cases) {
    // The same reply also demands an update, so seeing the maintenance message proves that
    // maintenance is looked at first.
    server_.Answer(kStatus, Status({{key, "3725"}, {"forceUpdate", "1"}, {"apiVer", "2"}}));
    EnterTitle(store);
    EXPECT_EQ(AwaitBoxText(), message);
    TickSeconds(1.1f);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; after 1.1 seconds the countdown must read
    // one second less.
    EXPECT_TRUE(ShowsText("01:02:04"));
    Shot("title-maintenance");
    store == StoreType::Google ? Back() : Tap("PopupControlUI::OnConfirmButton");
    EXPECT_TRUE(HasQuit());
  }
  EXPECT_THAT(server_.Posts(kLogin), IsEmpty());
}

TEST_F(TitleStart, TheShippedGameHeedsMaintenanceAndATestBuildDoesNot) {
  server_.Answer(kStatus, Status({{"maintenancePlayStoreTime", "60"}}));
  EnterTitle();
  EXPECT_EQ(AwaitBoxText(), "Back soon");
  EXPECT_EQ(TextOf("serverText_"), "Server google : Live");

  Restart();
  // The status answer is unchanged; the store type alone lets this build through to the lobby.
  EnterTitle(StoreType::Test);
  TickUntilScene("SceneLobby");
}

TEST_F(TitleStart, AForcedUpdateOpensTheStoreIfItHasAnAddressAndQuits) {
  server_.Answer(kStatus, Status({{"forceUpdate", "1"}, {"apiVer", "2"}}));
  Devices().assets.Override("Table/ExternalPages.json", R"({"storeGoogle":"https://store.test/game"})");
  EnterTitle(StoreType::Google);
  EXPECT_EQ(AwaitBoxText(), LocalText(DataMgr::TEXT_NOTICE_FORCE_UPDATE));
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_THAT(Devices().system.OpenedLinks(), ElementsAre("https://store.test/game"));
  EXPECT_TRUE(HasQuit());

  // This entry has no address for the store. Confirming opens nothing but must still quit, or an
  // outdated game would stay open.
  EnterTitle(StoreType::Google);
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_THAT(Devices().system.OpenedLinks(), IsEmpty());
  EXPECT_TRUE(HasQuit());

  // forceUpdate alone holds nobody up: it takes effect when the server's apiVer is ahead of the
  // build, as the 2 was above.
  server_.Answer(kStatus, Status({{"forceUpdate", "1"}}));
  PassTitle();
}

TEST_F(TitleStart, OnlyABuildNewerThanTheServerGoesToTheReviewServer) {
  // Without an account the title stops at the sign-in buttons, where the chosen server can be read
  // before any login.
  ForgetAccount();
  // An apiVer of 0 makes this build newer than the server. The maintenance time is set as well and
  // must not stop a build that goes to the review server.
  server_.Answer(kStatus, Status({{"reviewActive", "1"}, {"apiVer", "0"}, {"maintenanceAppStoreTime", "9"}}));
  EnterTitle(StoreType::Apple);
  TickUntilShown("guestButton_");
  EXPECT_EQ(Data().systemInfo_g.ServerType, ServerType::Review);

  server_.Answer(kStatus, Status({{"reviewActive", "1"}, {"maintenanceAppStoreTime", "9"}}));
  EnterTitle(StoreType::Apple);
  EXPECT_EQ(AwaitBoxText(), "Back later");
  EXPECT_EQ(Data().systemInfo_g.ServerType, ServerType::Live);
}

TEST_F(TitleStart, KoreansAreAskedForTheTermsOnceAndLogInAfterwards) {
  Devices().system.SetLanguage(Engine::SystemLanguage::Korean);
  EnterTitle();
  TickSeconds(2);
  EXPECT_TRUE(IsShown("titleKor_"));
  // An account is stored, yet no login may go out before the terms are accepted.
  EXPECT_THAT(server_.Posts(kLogin), IsEmpty());
  ExpectSoundScreen();
  Shot("title-terms-korean");

  Tap("TitleUI::OnAgree1");
  Tap("TitleUI::OnAgree2");
  Tap("TitleUI::OnAgree1");
  EXPECT_FALSE(IsShown("startButton_"));
  Tap("TitleUI::OnAgree2");
  TapNode("startButton_");
  Shot("title-login-korean");
  Tap("TitleUI::OnLoginButton");
  TickUntilScene("SceneLobby");
  EXPECT_EQ(server_.Posts(kLogin).at(0).at("language"), "1");

  // PassTitle does not touch the terms, so it gets through only if the consent was remembered.
  PassTitle();
}

TEST_F(TitleStart, EndsATutorialThatARestartCutShort) {
  Data().isTutorialMode_g = true;
  EnterTitle();
  EXPECT_FALSE(Data().isTutorialMode_g);
}

/// Every request on the way to the lobby, answered in every wrong way.
class TitleFailure : public ScriptedTitle, public testing::WithParamInterface<const char*> {
 protected:
  // The join request is sent only when a new account is created, so that case has to forget the
  // account and fill in the form. The other requests go out by themselves with the stored guest
  // account.
  std::string BoxAfter(std::string answer) {
    server_.Answer(GetParam(), std::move(answer));
    const bool joins = GetParam() == kJoin;
    if (joins) ForgetAccount();
    EnterTitle();
    if (joins) {
      Tap("TitleUI::OnGuestButton");
      Tap("PopupControlUI::OnConfirmButton");
      CreateAccount("Ann");
    }
    return AwaitBoxText();
  }
};

TEST_P(TitleFailure, EndsInTheRestartQuestionHoweverItIsClosed) {
  bool byBackKey = false;
  // The four answers fail at different depths: no reply, a reply that is not JSON, a result of the
  // wrong type, and a well-formed but unknown code. Back key and button take turns, so each closes
  // the box twice.
  for (const char* answer : {ScriptedServer::kHangUp, "<html>", R"({"result":"soon"})", R"({"result":99})"}) {
    SCOPED_TRACE(answer);
    const std::string text = BoxAfter(answer);
    EXPECT_THAT(text, HasSubstr(LocalText(DataMgr::TEXT_ASK_RESTART_GAME)));
    (byBackKey = !byBackKey) ? Back() : Tap("PopupControlUI::OnConfirmButton");
    EXPECT_EQ(Scene(), "SceneLogo");
  }
}

TEST_P(TitleFailure, TheSharedCodesEndInANoticeThatQuits) {
  // For the cards and the quests a suspension has its own, shorter text; the other requests use
  // the one that goes with the time left.
  const bool saysOnlyThat = GetParam() == kCards || GetParam() == kQuests;
  const std::pair<int, int> cases[] = {
      {10, DataMgr::TEXT_DUPLICATE_LOGIN_NOTICE},
      {11, saysOnlyThat ? DataMgr::TEXT_BLOCK_USER_NOTICE : DataMgr::TEXT_NOTICE_BLOCK_USER},
      {12, DataMgr::TEXT_MAINTANCE_SERVER}};
  for (const auto& [code, textId] : cases) {
    const std::string text = BoxAfter(fmt::format(R"({{"result":{},"sanctionTime":60}})", code));
    EXPECT_THAT(text, HasSubstr(LocalText(textId)));
    code == 10 ? Back() : Tap("PopupControlUI::OnConfirmButton");
    EXPECT_TRUE(HasQuit());
    // The game has quit, so the next code needs a fresh start.
    Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, TitleFailure, testing::Values(kStatus, kLogin, kJoin, kCards, kQuests, kServers),
                         [](const auto& request) {
                           std::string name = request.param;
                           // GoogleTest allows no punctuation in the names of parameterized tests,
                           // so what is not a letter or digit is dropped from the request's path.
                           std::erase_if(name, [](char c) { return std::isalnum(c) == 0; });
                           return name;
                         });

}  // namespace
}  // namespace Vask
