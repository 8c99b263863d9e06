/*
 * Drives the title screen against a scripted server and checks what a sign-in posts, what it
 * stores on the device and what it leaves in the shared game data. A test first sets the server's
 * answers or the stored account, then enters the title, and reads the outcome from the posts, the
 * box on screen, StoredAccount or Data(). The fixture begins with a guest account stored, so tests
 * of a first sign-in call ForgetAccount before EnterTitle. An answer stays in force over later
 * entries, which is why AnswerSoundly has to come before a start that must succeed after a
 * scripted failure.
 */
#include <filesystem>

#include <fmt/format.h>

#include "core/SoundControl.h"
#include "core/SoundMgr.h"
#include "title/ScriptedTitle.h"
#include "title/TitleUI.h"
#include "title/account/AccountProgress.h"
#include "title/account/DeviceAccount.h"
#include "title/account/StoredAccount.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

using SignIn = ScriptedTitle;

TEST_F(SignIn, TheLoginFillsTheProfileAndTheLoadsFollow) {
  // The values sit at the edges of what the parser must take: 5000000000 does not fit in 32 bits,
  // accountExp is below zero, and the deck strings are short, too long or partly unreadable.
  server_.Answer(kLogin, Login({{"moneySilver", "5000000000"},
                                {"accountExp", "-4"},
                                {"conquestStamina", "3"},
                                {"hanRoyalLetter", "8"},
                                {"maxHistoryHardStageID", "21"},
                                {"settingDeck2", R"("51,30")"},
                                {"settingDeck3", R"("1,,2,3,4,5,6")"},
                                {"settingDeck4", R"("7,x,9,2147483648,8")"}}));
  // Of these two cards only 51 may reach the list; 99999 has to be dropped, not kept as an entry
  // without a general.
  server_.Answer(kCards, R"({"result":0,"generals":[{"id":99999,"class":1,"awakenLevel":0,"count":1},)"
                         R"({"id":51,"class":9,"awakenLevel":2,"count":40}]})");
  server_.Answer(kServers, R"({"result":0,"servers":[{"serverID":1,"serverIP":"127.0.0.1","serverPort":7351}]})");
  PassTitle();

  // ElementsAre goes through the form in key order and allows no further pair, so a field added to
  // the login fails here. The outer one also proves that a single login was sent.
  EXPECT_THAT(server_.Posts(kLogin),
              ElementsAre(ElementsAre(Pair("appStore", "1"), Pair("language", "0"), Pair("platformId", kGuestKey),
                                      Pair("platformType", "6"), Pair("tokenFCM", "0"))));
  EXPECT_THAT(server_.Posts(kServers), ElementsAre(ElementsAre(Pair("authToken", kToken))));
  const MyInfo& me = Data().myInfo_g;
  EXPECT_EQ(me.moneySilver_, 5'000'000'000);
  EXPECT_EQ(me.accountCurrentExp_, -4);
  EXPECT_EQ(me.occupyStamina_, 3);
  // Each letter and each stage history has a fixed slot: hanRoyalLetter fills index 3 of seven and
  // the hard stages index 2 of four, while the others stay 0.
  EXPECT_THAT(me.myToken_, ElementsAre(0, 0, 0, 8, 0, 0, 0));
  EXPECT_THAT(me.myStageHistoryHighStageIndex_, ElementsAre(0, 0, 21, 0));
  // settingDeck2 lands at index 1, since the decks count from 0. A deck has five slots: "51,30" is
  // filled up with zeros, and in "1,,2,3,4,5,6" the empty piece takes no slot and the 6 no longer
  // fits.
  EXPECT_THAT(me.myCardDeckSettings[1], ElementsAre(51, 30, 0, 0, 0));
  EXPECT_THAT(me.myCardDeckSettings[2], ElementsAre(1, 2, 3, 4, 5));
  // Unlike an empty piece, an unreadable one uses up its slot. 2147483648 is one more than a
  // 32-bit int can hold, so it becomes 0 just as "x" does, and the 8 stays in the fifth place.
  EXPECT_THAT(me.myCardDeckSettings[3], ElementsAre(7, 0, 9, 0, 8)) << "a piece that is no id leaves its slot empty";
  ASSERT_THAT(me.myHaveCardDeckList, SizeIs(1));
  // FieldsAre follows the order in which the members are declared: here count (40) comes before
  // awakenLevel (2), the reverse of the reply. Reordering the struct breaks this line.
  EXPECT_THAT(*me.myHaveCardDeckList[0], testing::FieldsAre(51, 9, 40, 2, Data().GetGeneral(51)));
  EXPECT_THAT(Data().pvpServerList_, ElementsAre(testing::FieldsAre(1, "127.0.0.1", 7351)));
  EXPECT_EQ(StoredAccount::UserId(), "77");
}

TEST_F(SignIn, ALoginThatCannotBeReadChangesNothing) {
  // Each reply has a single bad value and is otherwise sound. The token and nickname must still be
  // empty afterwards, so a login has to be checked in full before any of it is written to Data().
  for (const Keys& fault : {Keys{{"teamIndex", "5"}}, Keys{{"nation", "-1"}}, Keys{{"settingDeck5", "null"}}}) {
    server_.Answer(kLogin, Login(fault));
    EnterTitle();
    AwaitBoxText();
    EXPECT_EQ(Data().loginToken_g, "");
    EXPECT_EQ(Data().myInfo_g.myNickName_, "");
  }
}

TEST_F(SignIn, ASanctionTellsHowLongItLasts) {
  // Below a day the rest is shown as a clock: 86399 seconds are 23:59:59. From 86400 on it is
  // shown in days, here 1d, and a time of 0 reads as 1000d.
  for (const auto& [seconds, left] : {std::pair{0, " : 1000d"}, {86'399, " 23:59:59"}, {86'400, " : 1d"}}) {
    server_.Answer(kLogin, fmt::format(R"({{"result":11,"sanctionTime":{}}})", seconds));
    EnterTitle();
    EXPECT_THAT(AwaitBoxText(), EndsWith(std::string("suspended.\nTime left") + left));
  }
}

TEST_F(SignIn, TheGuestQuestionCanBeDeclinedAndTheBackKeyActsOnlyOnABox) {
  ForgetAccount();
  EnterTitle();
  Tap("TitleUI::OnGuestButton");
  Back();
  EXPECT_FALSE(IsShown("PopupControlUI"));

  // The button sound serves as the witness: with no box open the back key must do nothing, so the
  // number of plays may not grow.
  const std::string click = SoundMgr::Instance().GetSoundInfo(Sounds::kButton)->resourceName;
  const int clicks = Devices().speakers.TimesPlayed(click);
  Back();
  EXPECT_EQ(Devices().speakers.TimesPlayed(click), clicks);

  // Declining leaves the title in use, so the same question can be asked again.
  Tap("TitleUI::OnGuestButton");
  EXPECT_TRUE(IsShown("PopupControlUI"));
}

TEST_F(SignIn, TheDeviceAccountKeepsOneIdThatOnlyItsOwnerCanRead) {
  // Both rounds forget the stored account, yet the logins must be equal, so the id has to come
  // from the device account's own file and not from StoredAccount.
  for (int start = 0; start < 2; ++start) {
    ForgetAccount();
    EnterTitle();
    Tap("TitleUI::OnGoogleButton");
    TickUntilScene("SceneLobby");
    Restart();
  }
  const auto logins = server_.Posts(kLogin);
  ASSERT_THAT(logins, SizeIs(2));
  EXPECT_EQ(logins[0], logins[1]);
  EXPECT_EQ(logins[0].at("platformType"), "0");
  EXPECT_THAT(logins[0].at("platformId"), SizeIs(64)) << "a key of its own for this server";
  // The comparison is exact: a read bit for the group or for others fails it as well.
  EXPECT_EQ(fs::status(DataDir() / DeviceAccount::kFileName).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

// With no key stored, the sign-in's id is stored before the login: a start after a login left unanswered signs in.
TEST_F(SignIn, AFirstSignInStoresItsIdBeforeTheLoginIsAnswered) {
  ForgetAccount();
  server_.Answer(kLogin, Testing::ScriptedServer::kHangUp);
  EnterTitle();
  Tap("TitleUI::OnGoogleButton");
  EXPECT_THAT(AwaitBoxText(), HasSubstr(LocalText(DataMgr::TEXT_ASK_RESTART_GAME)));
  // The key is taken from the post that got no answer, then compared with the store, so the id on
  // the device is the very one that the server may already have registered.
  const std::string key = server_.Posts(kLogin).at(0).at("platformId");
  EXPECT_EQ(StoredAccount::PlatformId(), key);
  EXPECT_EQ(StoredAccount::Type(), PlatformType::Google);

  AnswerSoundly();
  // No account is forgotten and no button tapped from here on; reaching the lobby proves that the
  // stored id and type are enough.
  Restart();
  EnterTitle();
  TickUntilScene("SceneLobby");
  EXPECT_EQ(server_.Posts(kLogin).back().at("platformId"), key);
}

TEST_F(SignIn, AFailingStoredSignInWaitsForThePlayer) {
  StoredAccount::SetType(PlatformType::Google);
  // A directory under the file's name makes the device account unusable, since it can be neither
  // read nor written as a file.
  fs::create_directory(DataDir() / DeviceAccount::kFileName);
  EnterTitle();
  TickUntilShown("loginButton_");
  EXPECT_EQ(AwaitBoxText(), LocalText(TitleUI::kNoDeviceAccountText));
  ExpectSoundScreen();
  Shot("title-no-device-account");
  Tap("PopupControlUI::OnConfirmButton");

  // The obstacle is gone, but two seconds must pass without a login: after a failure the title
  // waits for the login button and does not try again by itself.
  fs::remove(DataDir() / DeviceAccount::kFileName);
  TickSeconds(2);
  EXPECT_THAT(server_.Posts(kLogin), IsEmpty());
  Tap("TitleUI::OnLoginButton");
  EXPECT_EQ(AwaitBoxText(), LocalText(TitleUI::kKeptKeyText)) << "the new secret's key took the stored one's place";
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilScene("SceneLobby");
}

TEST_F(SignIn, AnUnknownStoredTypeOffersTheChoice) {
  // Facebook is a type that the title cannot sign in with from the store, so the player must get
  // the buttons and not an error or an endless wait.
  StoredAccount::SetType(PlatformType::Facebook);
  EnterTitle();
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilScene("SceneLobby");
  EXPECT_EQ(server_.Posts(kLogin).at(0).at("platformId"), kGuestKey);
}

TEST_F(SignIn, TheResetAsksFirstAndDeletesOnlyWhatTheServerHasDeleted) {
  // A full sign-in comes first so that there is a progress file for the reset to delete.
  PassTitle();
  // The first character is cut off because joining a path that starts with a slash would discard
  // DataDir() and point at the root.
  const fs::path progress = DataDir() / AccountProgress::FileOf(StoredAccount::Server(), "77").substr(1);
  // A refusal and a lost connection count alike: without the server's consent, both the stored key
  // and the progress file must survive.
  for (const char* refusal : {R"({"result":1})", Testing::ScriptedServer::kHangUp}) {
    server_.Answer(kReset, refusal);
    EnterTitle();
    Tap("TitleUI::OnResetButton");
    EXPECT_EQ(AwaitBoxText(), LocalText(DataMgr::TEXT_CONFIRM_RESET_USER));
    Tap("PopupControlUI::OnConfirmButton");
    EXPECT_THAT(AwaitBoxText(), HasSubstr(LocalText(DataMgr::TEXT_ASK_RESTART_GAME)));
    EXPECT_EQ(StoredAccount::PlatformId(), kGuestKey);
    EXPECT_TRUE(fs::exists(progress));
  }

  AnswerSoundly();
  EnterTitle();
  Tap("TitleUI::OnResetButton");
  TickSeconds(2);
  // The one login is that of PassTitle above. None of the entries since then may have added
  // another while the reset question was open.
  EXPECT_THAT(server_.Posts(kLogin), SizeIs(1)) << "the login must wait for the answer";
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilShown("ContactUI");
  ExpectSoundScreen();
  Shot("title-terms");
  // The refused resets were posted too, so the last post is the one to look at.
  EXPECT_THAT(server_.Posts(kReset).back(), ElementsAre(Pair("platformId", kGuestKey), Pair("userID", "77")));
  EXPECT_EQ(StoredAccount::PlatformId(), "");
  EXPECT_FALSE(fs::exists(progress));
  // With the account gone the player is as good as new: the terms come first, and the sign-in
  // buttons can be tapped after them.
  TapNode("allConfirmButton");
  EXPECT_TRUE(CanTap("TitleUI::OnGuestButton"));
}

TEST_F(SignIn, TheServersQuestFlagsAreMergedWithTheProgressOnTheDevice) {
  EnterTitle();
  std::map<MissionCategory, std::vector<int>> ids;
  for (const MissionEntity& mission : Data().g_missionExcel) ids[mission.category].push_back(mission.id);
  const std::vector<int> daily = ids[MissionCategory::Day];
  const int feat = ids[MissionCategory::Achieve].at(0);
  // Logs in with four quests. Two are proper, the daily one as type 0 and the feat as type 1; the
  // unknown id 99999 and a daily quest sent as type 2 must leave no trace in the lists.
  const auto logIn = [&](int refresh, int dailyId, bool done) {
    std::string list;
    for (const auto& [id, type] : {std::pair{dailyId, 0}, {feat, 1}, {99999, 0}, {daily[2], 2}}) {
      list +=
          fmt::format(R"({}{{"achievementID":{},"achievementType":{},"achievementGain":false,"achievementDone":{}}})",
                      list.empty() ? "" : ",", id, type, done);
    }
    server_.Answer(kQuests, R"({"result":0,"achievements":[)" + list + "]}");
    server_.Answer(kLogin, Login({{"refreshAchievement", std::to_string(refresh)}}));
    PassTitle();
  };
  const auto quest = [](int id, int progress, bool done) {
    return AllOf(testing::Field(&MyQuestData::questId_, id), testing::Field(&MyQuestData::currentProgress_, progress),
                 testing::Field(&MyQuestData::bComplted_, done));
  };
  MyAchieve& progress = Data().myAchieve_g;

  progress.myDayQuestList_.push_back({.questId_ = daily[1]});  // another account's
  logIn(0, daily[0], false);
  ASSERT_THAT(progress.myDayQuestList_, ElementsAre(quest(daily[0], 0, false)));
  // The server named one feat, but the list holds each feat of the mission table.
  ASSERT_THAT(progress.myAchieveQuestList_, SizeIs(ids[MissionCategory::Achieve].size()));

  // The count of 1 is known to the device alone. After the next login it must still be there,
  // joined with the server's done flag.
  progress.myDayQuestList_[0].currentProgress_ = progress.myAchieveQuestList_[0].currentProgress_ = 1;
  Data().SaveAchieve();
  logIn(2, daily[0], true);
  EXPECT_THAT(progress.myDayQuestList_, ElementsAre(quest(daily[0], 1, true)));

  // A refresh of 1 with another daily quest starts that quest at 0, while the feat keeps its 1.
  // Loading again from the device shows that the merged lists were saved and not just held in
  // memory.
  logIn(1, daily[1], true);
  ASSERT_TRUE(Data().LoadAchieve());
  EXPECT_THAT(progress.myDayQuestList_, ElementsAre(quest(daily[1], 0, true)));
  EXPECT_THAT(progress.myAchieveQuestList_[0], quest(feat, 1, true));
}

}  // namespace
}  // namespace Vask
