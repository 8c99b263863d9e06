/*
 * Checks the settings screen through the lobby of a signed-in player: the switches, the language,
 * coupons, outside pages and the screens reached from there. Taps go in as a player's would, and
 * results are read from the screen, the posts to the server or the scripted devices. Settings that
 * must last are checked again after RestartAndLogIn, which shows that they were stored and not
 * just applied.
 */
#include <fmt/format.h>

#include "core/SoundControl.h"
#include "core/services/FirebaseMgr.h"
#include "engine/input/Input.h"
#include "engine/sound/AudioSource.h"
#include "title/SettingsJourney.h"
#include "title/profile/ReportUI.h"

namespace Vask {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsScreen = SettingsJourney;

TEST_F(SettingsScreen, TheSwitchesActAtOnceAndSurviveARestart) {
  // A token is put in by hand so that switching push off has something to drop.
  FirebaseMgr::Instance().pushToken_ = "held";
  OpenSettings();
  // The handlers are named after the state that their button shows: tapping the "on" button
  // switches the music off, hence the volume of 0. The sound is switched off and on again, so it
  // ends as it began.
  Tap("SettingUI::OnBgmOn");
  EXPECT_EQ(SoundControl::Instance().Music().Volume(), 0);
  Tap("SettingUI::OnSoundOn");
  Tap("SettingUI::OnSoundOff");
  Tap("SettingUI::OnPushOnButton");
  EXPECT_EQ(FirebaseMgr::Instance().pushToken_, FirebaseMgr::kNoToken);
  Back();
  EXPECT_FALSE(IsShown("SettingUI"));

  RestartAndLogIn();
  EXPECT_EQ(SoundControl::Instance().Music().Volume(), 0);
  OpenSettings();
  EXPECT_TRUE(IsShown("musicOffButton_") && IsShown("soundOnButton_") && IsShown("pushOffButton_"));
  EXPECT_FALSE(IsShown("musicOnButton_") || IsShown("soundOffButton_") || IsShown("pushOnButton_"));
}

TEST_F(SettingsScreen, TheLanguageGoesRoundAndRedrawsTheOpenLobby) {
  // Collects the texts on screen in order, so two collections are equal only if no label was left
  // in the old language.
  const auto lobbyTexts = [] {
    std::vector<std::string> texts;
    for (const App::NodeView& view : App::ViewScreen()) {
      // Countdowns aside, which move on.
      if (view.text && view.text->find_first_of("0123456789") == std::string::npos) texts.push_back(*view.text);
    }
    return texts;
  };
  OpenSettings();
  const auto english = lobbyTexts();
  Tap("SettingUI::OnChangeLocalize");
  Settle();
  const auto korean = lobbyTexts();
  EXPECT_NE(korean, english);
  RestartAndLogIn();
  OpenSettings();
  EXPECT_EQ(lobbyTexts(), korean) << "the redrawn lobby must equal one that starts in Korean";

  // The first tap led from English (0) to Korean (1). Four more go through 2, 3 and 4 and back to
  // 0, and each must tell the server the new language.
  for (const char* language : {"2", "3", "4", "0"}) {
    // Old posts are cleared so that the first one found belongs to this tap.
    ForgetPosts();
    Tap("SettingUI::OnChangeLocalize");
    Settle();
    EXPECT_EQ(Posts(&Api::changeLanguageApi).at(0).at("language"), language);
  }
  EXPECT_EQ(lobbyTexts(), english);
}

TEST_F(SettingsScreen, ASecondRequestWaitsForTheFirstReply) {
  OpenSettings();
  const Vec2 language = View("languageButton").rect.Center();
  // The presses go straight to Input, so all three are made before the next Tick. If the second
  // one counted, the language would be one past Korean; if the third did, a coupon would be
  // posted.
  for (const Vec2 button : {language, language, View("couponButton").rect.Center()}) {
    Input::Instance().Press(button);
    Input::Instance().Release(button);
  }
  Tick();
  Settle();
  EXPECT_EQ(Data().currentLanguage_g, LanguageType::Korean);
  EXPECT_THAT(Posts(&Api::useCouponApi), IsEmpty());
}

TEST_F(SettingsScreen, EachAnswerToACouponHasItsToast) {
  // The mail marker is hidden first, so that its return can be put down to the coupon. The
  // successful code comes last because the marker would still be showing in the cases after it.
  Lobby().ShowMailMarkers(false);
  OpenSettings();
  const std::pair<int, std::string> cases[] = {{2, LocalText(DataMgr::TEXT_DONT_USE_COUPON)},
                                               {3, LocalText(DataMgr::TEXT_ALREADY_USE_COUPON)},
                                               {4, LocalText(DataMgr::TEXT_ALREADY_USE_COUPON)},
                                               {7, "Network error : 7"},
                                               {0, LocalText(DataMgr::TEXT_COMPLETED_USE_COUPON)}};
  for (const auto& [code, toast] : cases) {
    Script(&Api::useCouponApi, fmt::format(R"({{"result":{}}})", code));
    // An ampersand separates the fields of a form and a space needs encoding too, so this code
    // arrives whole only if it is escaped.
    EnterCoupon("a&b c");
    EXPECT_EQ(Posts(&Api::useCouponApi).back().at("couponCode"), "a&b c");
    EXPECT_EQ(Toast(), toast);
    EXPECT_EQ(IsShown("mailRedDot_"), code == 0);
  }
}

TEST_F(SettingsScreen, ThePagesOpenOneAtATimeAndOnlyWithAnAddress) {
  Devices().assets.Override(
      "Table/ExternalPages.json",
      R"({"support":"https://help.test/?game=5","community":"https://talk.test/","moreGames":""})");
  OpenSettings();
  // The community tap right after the support one is ignored. After the pauses, the empty
  // moreGames address opens nothing and the second community tap works, which leaves two links.
  // The language is added with "&" because the support address already has a "?".
  Tap("SettingUI::OnCsLinkButton");
  Tap("SettingUI::OnCommunityButton");
  for (const char* button : {"SettingUI::OnMoreGamesButton", "SettingUI::OnCommunityButton"}) {
    TickSeconds(0.6f);
    Tap(button);
  }
  EXPECT_THAT(Devices().system.OpenedLinks(),
              ElementsAre("https://help.test/?game=5&languageSeq=2", "https://talk.test/"));

  Tap("SettingUI::OnCopyCsCode");
  EXPECT_EQ(Devices().system.Clipboard(), Data().csCode_g);
}

TEST_F(SettingsScreen, EveryScreenFitsInEveryLanguage) {
  for (int language = 0; language < 5; ++language) {
    // Looks at the screen on top, then closes it with the back key. The screen must be open before
    // the call and is gone after it.
    const auto look = [&](std::string_view screen) {
      Settle();
      ASSERT_TRUE(IsShown(screen));
      ExpectSoundScreen();
      Shot(fmt::format("{}-{}", screen, language));
      Back();
      EXPECT_FALSE(IsShown(screen));
    };
    Tap("LobbyUI::OnMyUserInfo");
    look("UserInfoUI");
    Tap("LobbyUI::OnAccountInfoButton");
    look("AccountHelpUI");
    The<ReportUI>().ShowUI();
    look("ReportUI");
    // The settings stay open beneath the next two screens. Each back key closes just the top one,
    // so the settings themselves can be looked at last.
    OpenSettings();
    Tap("SettingUI::OnAccountLinkButton");
    look("AccountLinkUI");
    Tap("SettingUI::OnContractUI");
    EXPECT_EQ(IsShown("koreaText_"), language == 1);
    EXPECT_EQ(IsShown("englishText_"), language != 1);
    look("ContractViewUI");
    look("SettingUI");
    // Moves on to the next language; the fifth pass returns to 0, as (4 + 1) % 5 is 0.
    UseLanguage(static_cast<LanguageType>((language + 1) % 5));
  }
}

}  // namespace
}  // namespace Vask
