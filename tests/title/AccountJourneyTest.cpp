#include <filesystem>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "title/SettingsJourney.h"
#include "title/account/DeviceAccount.h"
#include "title/account/StoredAccount.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The life of an account on the built-in server.
class AccountJourney : public SettingsJourney {
 protected:
  void Link() {
    OpenSettings();
    Tap("SettingUI::OnAccountLinkButton");
    TapAndConfirm("AccountLinkUI::OnGoogleLinkButton");
  }
  void LogOut() {
    TapAndConfirm("AccountLinkUI::OnLogoutButton");
    TickUntilScene("SceneTitle");
  }
  void JoinAgain(std::string nickname, int nation) {
    SkipTutorials();
    JoinAsGuest(std::move(nickname), nation);
    WaitForLobby();
    CloseScreens();
  }
};

TEST_F(AccountJourney, ANewGuestIsRefusedATakenNameAndIsTheSameAtTheNextStart) {
  const std::string taken = Me().myNickName_;
  const std::string name = "관\"우'";
  Stored().DeleteAll();
  Restart();
  SkipTutorials();
  TickUntilScene("SceneTitle");
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  CreateAccount(taken, NationType::Chok);
  TickUntil([] { return ShowsText(LocalText(DataMgr::TEXT_SAME_NICKNAME)); });
  Tap("PopupControlUI::OnConfirmButton");

  TapNode("nickNameInput_");
  for (size_t left = taken.size(); left > 0; --left) Input::Instance().Key(EditKey::Backspace);
  Type(name);
  Tap("NicknameUI::OnConfirmButton");
  WaitForLobby();
  const std::string userId = Data().userID_g;

  RestartAndLogIn();
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(TextOf("Header/profileButton/nickNameText_"), name);
  EXPECT_EQ(Me().myNation_, NationType::Chok);
  EXPECT_THAT(Me().CurrentDeck(), testing::ElementsAre(51, 30, 168, 115, 156));
}

TEST_F(AccountJourney, ALinkedAccountComesBackWithItsMissionsAndCannotBeTakenByAnother) {
  const std::string linked = Data().userID_g;
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  const MyAchieve progress = Data().myAchieve_g;
  Link();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_SETTING_ACCOUNT_LINKED_SUCCESSS));
  EXPECT_FALSE(IsShown("accountLinkSlot_"));
  Shot("AccountLinkUI-linked");
  RestartAndLogIn();
  EXPECT_EQ(Data().userID_g, linked);

  OpenSettings();
  Tap("SettingUI::OnAccountLinkButton");
  LogOut();
  JoinAgain("Second", NationType::Ou);
  EXPECT_THAT(Data().myAchieve_g.myAchieveQuestList_, Each(Field(&MyQuestData::currentProgress_, 0)));
  const std::string guestKey = StoredAccount::PlatformId();
  Link();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_ACCOUNT_LINK_ERROR));
  EXPECT_EQ(StoredAccount::PlatformId(), guestKey);
  EXPECT_EQ(StoredAccount::Type(), PlatformType::Guest);

  CloseScreens();
  OpenSettings();
  TapAndConfirm("SettingUI::OnDropOutGame");
  TickUntilScene("SceneTitle");
  Tap("TitleUI::OnGoogleButton");
  TickUntilScene("SceneLobby");
  EXPECT_EQ(Data().userID_g, linked);
  EXPECT_EQ(Data().myAchieve_g.myAchieveQuestList_, progress.myAchieveQuestList_);
}

TEST_F(AccountJourney, AFailedSignInLinksNothing) {
  fs::create_directory(DataDir() / DeviceAccount::kFileName);
  Link();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NETWORK_ERROR));
  EXPECT_THAT(Posts(&Api::accountLinkApi), IsEmpty());
}

TEST_F(AccountJourney, AResetDeletesNothingUntilTheServerAgreesAndThenLeavesNothing) {
  const std::string oldId = Data().userID_g;
  const std::string oldName = Me().myNickName_;
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  Me().pvpRankTier_ = 5;
  Me().myStageGeneralPlayCnt_[-1] = 3;
  Stored().SetInt("Leftover", 1);

  Script(&Api::initUserDataApi, R"({"result":1})");
  OpenSettings();
  TapAndConfirm("SettingUI::OnDropOutGame");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 1");
  EXPECT_NE(StoredAccount::PlatformId(), "");
  EXPECT_TRUE(fs::exists(DataDir() / "achieve.dat"));

  Unscript(&Api::initUserDataApi);
  TapAndConfirm("SettingUI::OnDropOutGame");
  TickUntilScene("SceneTitle");
  JoinAgain(oldName, NationType::Gun);
  EXPECT_NE(Data().userID_g, oldId);
  EXPECT_FALSE(Stored().Has("Leftover"));
  EXPECT_EQ(Me().pvpRankTier_, 0);
  EXPECT_FALSE(Me().myStageGeneralPlayCnt_.contains(-1));
  EXPECT_FALSE(Me().IsMyCardDeck(249));
  EXPECT_THAT(Data().myAchieve_g.myAchieveQuestList_, Each(Field(&MyQuestData::currentProgress_, 0)));
}

TEST_F(AccountJourney, NoLogLineHoldsATokenAPlatformIdOrACouponCode) {
  Testing::WriteFile(DataDir() / "bulletin.json", R"({"coupons":[{"code":"PEACH-GARDEN","rewards":{"gold":5}}]})");
  Stored().DeleteAll();
  Log::SetLevel("debug");
  testing::internal::CaptureStderr();
  Restart();
  JoinAgain("Quiet", NationType::We);
  std::vector<std::string> secrets{"PEACH-GARDEN", Data().loginToken_g, StoredAccount::PlatformId()};
  OpenSettings();
  EnterCoupon(secrets[0]);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_COMPLETED_USE_COUPON));
  Link();
  RestartAndLogIn();
  secrets.insert(secrets.end(), {Data().loginToken_g, StoredAccount::PlatformId()});
  const std::string log = testing::internal::GetCapturedStderr();
  Log::SetLevel("info");

  EXPECT_THAT(log, HasSubstr("account/coupon"));
  for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace Vask
