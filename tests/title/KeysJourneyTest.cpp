#include <chrono>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "engine/device/Hashing.h"
#include "engine/device/HttpClient.h"
#include "engine/device/WallClock.h"
#include "server/LocalServer.h"
#include "support/Paths.h"
#include "title/ScriptedTitle.h"
#include "title/SettingsJourney.h"
#include "title/TitleUI.h"
#include "title/account/AccountProgress.h"
#include "title/account/DeviceAccount.h"
#include "title/account/LoginProfile.h"
#include "title/account/StoredAccount.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using Engine::Settings;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<int> Counts(const MyAchieve& progress) {
  std::vector<int> counts;
  for (const MyQuestData& quest : progress.myAchieveQuestList_) counts.push_back(quest.currentProgress_);
  return counts;
}

auto KeyOf(PlatformType type, const std::string& platformId, const std::string& userId) {
  return AllOf(Field(&StoredAccount::EarlierKey::type, type), Field(&StoredAccount::EarlierKey::platformId, platformId),
               Field(&StoredAccount::EarlierKey::userId, userId));
}

/// The keys to the player's accounts through what can befall them: an address that names another server for a while,
/// a device-account file that cannot be read, the title's reset.
class KeysJourney : public SettingsJourney {
 protected:
  /// A server at a fixed port on loopback, on the game's clock, which keeps its accounts in a folder of that name.
  Server::Options ServerIn(std::string_view folder, int port = 0) const {
    const auto now = [] {
      const Engine::WallClock& clock = Engine::WallClock::Instance();
      return Server::Moment{std::chrono::floor<std::chrono::seconds>(clock.Now()), clock.UtcOffset()};
    };
    return {.dataDir = DataDir().parent_path() / folder, .assets = Testing::AssetDir(), .port = port, .clock = now};
  }
  static int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

  /// Starts the game, waits for the box, looks at it if it is to be shot, and closes it.
  void StartAndRead(int text, std::string_view shot = {}) {
    Restart();
    SkipToTitle();
    TickUntil([text] { return ShowsText(LocalText(text)); }, kPatience * 2);
    if (!shot.empty()) {
      ExpectSoundScreen();
      Shot(shot);
    }
    Tap("PopupControlUI::OnConfirmButton");
  }
  void EnterLobby() {
    TickUntilScene("SceneLobby", kPatience * 2);
    WaitForLobby();
    CloseScreens();
  }
  void Link() {
    OpenSettings();
    Tap("SettingUI::OnAccountLinkButton");
    TapAndConfirm("AccountLinkUI::OnGoogleLinkButton");
    CloseScreens();
  }
  std::string SettingsOnDisk() const { return Testing::ReadFile(DataDir() / Settings::kFileName); }
  /// Starts the game on that server and joins it as a new guest, "First".
  void JoinAsFirstGuestOn(const std::string& server) {
    options_.server = server;
    Restart();
    SkipToTitle();
    Tap("TitleUI::OnGuestButton");
    Tap("PopupControlUI::OnConfirmButton");
    CreateAccount("First", NationType::Ou);
    WaitForLobby();
  }
};

TEST_F(KeysJourney, AnAddressThatNamesAnotherServerForAWhileLeavesTheKeyAndTheRightServerSignsItInAgain) {
  std::optional<Server::LocalServer> server(std::in_place, ServerIn("right"));
  const Server::Options right = ServerIn("right", PortOf(server->Url()));
  JoinAsFirstGuestOn(server->Url());
  const std::string firstKey = StoredAccount::PlatformId();
  const std::string firstId = Data().userID_g;

  // The player's server started with another data folder, at the same address.
  server.reset();
  server.emplace(ServerIn("wrong", right.port));
  StartAndRead(TitleUI::kUnknownKeyText, "title-unknown-key");
  TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); });
  EXPECT_EQ(StoredAccount::PlatformId(), firstKey) << "nothing is replaced before the server takes a new key";
  CreateAccount("Second", NationType::Ou);
  WaitForLobby();
  const std::string secondKey = StoredAccount::PlatformId();
  const std::string secondId = Data().userID_g;
  ASSERT_NE(secondKey, firstKey);
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, firstKey, firstId)));
  EXPECT_THAT(SettingsOnDisk(), HasSubstr(firstKey));

  // With the right server back, the earlier key signs in again, and the later one is kept in its turn.
  server.reset();
  server.emplace(right);
  StartAndRead(TitleUI::kEarlierKeyText, "title-earlier-key");
  EnterLobby();
  EXPECT_EQ(Data().userID_g, firstId);
  EXPECT_EQ(Me().myNickName_, "First");
  EXPECT_EQ(StoredAccount::PlatformId(), firstKey);
  EXPECT_EQ(StoredAccount::UserId(), firstId);
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, secondKey, secondId)));
  Restart();
  EnterLobby();
  EXPECT_EQ(Data().userID_g, firstId) << "and from then on without a box";

  // The title's reset deletes the account that it names, and leaves the key to the other.
  Restart();
  SkipToTitle();
  TapAndConfirm("TitleUI::OnResetButton");
  TickUntilShown("ContactUI");
  EXPECT_EQ(StoredAccount::PlatformId(), "");
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, secondKey, secondId)));
}

// An older game's progress names its owner by user id, which a new key that takes the place of the owner's does not
// take with it.
TEST_F(KeysJourney, AnOlderGamesProgressGoesToItsOwnerWhenANewAccountTakesTheKeysPlaceAtTheFirstLogin) {
  std::optional<Server::LocalServer> server(std::in_place, ServerIn("right"));
  const Server::Options right = ServerIn("right", PortOf(server->Url()));
  JoinAsFirstGuestOn(server->Url());
  const std::string firstId = Data().userID_g;
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 2);
  const std::vector<int> progress = Counts(Data().myAchieve_g);
  ASSERT_THAT(progress, Contains(Gt(0)));
  const std::string file = AccountProgress::FileOf(StoredAccount::Server(), firstId).substr(1);
  fs::rename(DataDir() / file, DataDir() / "achieve.dat");
  Stored().Delete("ProgressFilesSorted");
  Stored().SetString("ProgressOwner", firstId);

  server.reset();
  server.emplace(ServerIn("wrong", right.port));
  StartAndRead(TitleUI::kUnknownKeyText);
  TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); });
  CreateAccount("Second", NationType::Ou);
  WaitForLobby();
  EXPECT_TRUE(fs::exists(DataDir() / file)) << "the progress is its owner's";
  EXPECT_FALSE(fs::exists(DataDir() / "achieve-unowned.dat"));

  server.reset();
  server.emplace(right);
  StartAndRead(TitleUI::kEarlierKeyText);
  EnterLobby();
  EXPECT_EQ(Data().userID_g, firstId);
  EXPECT_EQ(Counts(Data().myAchieve_g), progress);
}

TEST_F(KeysJourney, ADeviceAccountThatCannotBeReadSignsInFromTheCopyAndIsLeftAsItIs) {
  Link();
  const std::string userId = Data().userID_g;
  const fs::path file = DataDir() / DeviceAccount::kFileName;
  const std::string secret = Testing::ReadFile(file);
  fs::remove(file);
  fs::create_directory(file);
  Testing::WriteFile(file / "inside", "the player's");
  for (int start = 0; start < 2; ++start) {
    StartAndRead(TitleUI::kUnreadableDeviceAccountText, "title-unreadable-device-account");
    EnterLobby();
    EXPECT_EQ(Data().userID_g, userId);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(Testing::ReadFile(file / "inside"), "the player's");
    EXPECT_EQ(StoredAccount::DeviceSecret(), secret);
  }
}

TEST_F(KeysJourney, LeavingTheAccountKeepsTheCopyOfTheDeviceSecret) {
  Link();
  const std::string secret = StoredAccount::DeviceSecret();
  ASSERT_EQ(secret, Testing::ReadFile(DataDir() / DeviceAccount::kFileName));
  OpenSettings();
  Tap("SettingUI::OnAccountLinkButton");
  TapAndConfirm("AccountLinkUI::OnLogoutButton");
  TickUntilScene("SceneTitle");
  EXPECT_EQ(StoredAccount::DeviceSecret(), secret) << "after the logout";

  Tap("TitleUI::OnGoogleButton");
  EnterLobby();
  Restart();
  SkipToTitle();
  TapAndConfirm("TitleUI::OnResetButton");
  TickUntilShown("ContactUI");
  EXPECT_EQ(StoredAccount::PlatformId(), "");
  EXPECT_EQ(StoredAccount::DeviceSecret(), secret) << "after the reset";
}

TEST_F(KeysJourney, ASettingsFileCutBetweenAKeyAndItsTypeSignsInAsTheSamePlayer) {
  Link();
  const std::string userId = Data().userID_g;
  const std::string key = StoredAccount::PlatformId();
  ASSERT_EQ(StoredAccount::Type(), PlatformType::Google);
  // Cut where the key ends and its type would follow, and where an earlier key ends, which is then the only one.
  const auto cutAfter = [&](const std::string& value) {
    const std::string text = SettingsOnDisk();
    const size_t end = text.find(value) + value.size() + 1;
    ASSERT_NE(text.find("PlatformType", end), std::string::npos);
    Testing::WriteFile(DataDir() / Settings::kFileName, text.substr(0, end));
  };
  cutAfter(key);
  Restart();
  EnterLobby();
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(StoredAccount::Type(), PlatformType::Google) << "written again";

  StoredAccount::SetKey(PlatformType::Guest, "a-key-of-no-account");
  ASSERT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Google, key, userId)));
  cutAfter(key);
  Restart();
  SkipToTitle();
  TickUntil([] { return CanTap("TitleUI::OnGuestButton"); });
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  TickUntil([] { return ShowsText(LocalText(TitleUI::kKeyFromBeforeText)); });
  Tap("PopupControlUI::OnConfirmButton");
  EnterLobby();
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(StoredAccount::Type(), PlatformType::Google);
}

/// The title against a server that answers what the test says.
class ScriptedKeys : public ScriptedTitle {
 protected:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

  void SetUp() override {
    ScriptedTitle::SetUp();
    Testing::WriteFile(DataDir() / DeviceAccount::kFileName, kSecret);
  }
  static std::string KeyOfTheSecret() {
    return Engine::Hashing::Instance().KeyedHash(kSecret, StoredAccount::Server());
  }
};

TEST_F(ScriptedKeys, AValueLongerThanAnyServerMakesIsStoredNowhereAndThePlayerComesBackTheSame) {
  // As long as a reply may be, less the rest of it.
  const std::string huge(Engine::HttpClient::kSizeLimit - 4096, '7');
  const struct {
    const char* path;
    std::string reply;
  } hostile[] = {{kLogin, Login({{"userID", fmt::format(R"("{}")", huge)}})},
                 {kLogin, Login({{"authToken", fmt::format(R"("{}")", huge)}})},
                 {kJoin, fmt::format(R"({{"result":0,"platformId":"{}"}})", huge)}};
  for (const auto& [path, reply] : hostile) {
    server_.Answer(path, reply);
    if (std::string_view(path) == kJoin) {
      server_.Answer(kLogin, R"({"result":1})");
      EnterTitle();
      EXPECT_EQ(AwaitBoxText(), LocalText(TitleUI::kUnknownKeyText));
      Tap("PopupControlUI::OnConfirmButton");
      CreateAccount("Newcomer");
    } else {
      EnterTitle();
    }
    EXPECT_THAT(AwaitBoxText(), HasSubstr(LocalText(DataMgr::TEXT_ASK_RESTART_GAME))) << path;
    EXPECT_LT(fs::file_size(DataDir() / Settings::kFileName), 1 << 16) << path;
    for (const std::string& key : Stored().Keys()) {
      EXPECT_LE(Stored().GetString(key).size(), kLongestAccountText) << key;
    }

    AnswerSoundly();
    PassTitle();
    EXPECT_EQ(StoredAccount::PlatformId(), kGuestKey) << path;
    EXPECT_EQ(StoredAccount::UserId(), "77") << path;
  }
}

TEST_F(ScriptedKeys, WhenNeitherTheNewIdNorTheStoredKeyHasAnAccountTheNewOneIsMadeWithTheNewId) {
  StoredAccount::SetType(PlatformType::Google);
  server_.Answer(kLogin, R"({"result":1})");
  EnterTitle();
  EXPECT_EQ(AwaitBoxText(), LocalText(TitleUI::kUnknownKeyText));
  Tap("PopupControlUI::OnConfirmButton");
  CreateAccount("Newcomer");
  TickUntil([&] { return !server_.Posts(kJoin).empty(); });
  EXPECT_EQ(server_.Posts(kJoin).at(0).at("platformId"), KeyOfTheSecret());
  std::vector<std::string> tried;
  for (const auto& form : server_.Posts(kLogin)) tried.push_back(form.at("platformId"));
  EXPECT_THAT(tried, ElementsAre(KeyOfTheSecret(), kGuestKey));
}

TEST_F(ScriptedKeys, TheSecretIsCopiedOnlyOnceAServerHasTakenItsKey) {
  ForgetAccount();
  server_.Answer(kLogin, R"({"result":1})");
  server_.Answer(kJoin, fmt::format(R"({{"result":0,"platformId":"{}"}})", KeyOfTheSecret()));
  EnterTitle();
  Tap("TitleUI::OnGoogleButton");
  TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); });
  EXPECT_EQ(StoredAccount::DeviceSecret(), "") << "the server has not taken its key";
  server_.Answer(kLogin, Login());
  CreateAccount("Newcomer");
  TickUntilScene("SceneLobby");
  EXPECT_EQ(StoredAccount::DeviceSecret(), kSecret);
}

// Until a login says whose a new key is, the user id stored is the key before's: an earlier key kept with it would
// be taken for that account's, and deleted with it.
TEST_F(ScriptedKeys, ANewKeyWhoseLoginIsNotAnsweredIsNotTakenForTheAccountBefore) {
  constexpr const char* kNewKey = "key-of-the-new-account";
  PassTitle();
  ASSERT_EQ(StoredAccount::UserId(), "77");
  server_.Answer(kLogin, R"({"result":1})");
  server_.Answer(kJoin, fmt::format(R"({{"result":0,"platformId":"{}"}})", kNewKey));
  EnterTitle();
  EXPECT_EQ(AwaitBoxText(), LocalText(TitleUI::kUnknownKeyText));
  Tap("PopupControlUI::OnConfirmButton");
  server_.Answer(kLogin, Testing::ScriptedServer::kHangUp);
  CreateAccount("Newcomer");
  EXPECT_THAT(AwaitBoxText(), HasSubstr(LocalText(DataMgr::TEXT_ASK_RESTART_GAME)));
  EXPECT_EQ(StoredAccount::PlatformId(), kNewKey);
  EXPECT_EQ(StoredAccount::UserId(), "") << "no login has said whose it is";

  // The server that knows the first key is back, and the title's login signs it in again as an earlier key.
  StoredAccount::SetKey(PlatformType::Guest, kGuestKey);
  StoredAccount::SwitchTo("77");
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, kNewKey, "")));
  StoredAccount::Erase();
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, kNewKey, "")))
      << "the reset of the first account leaves the key to the new one";
}

TEST_F(ScriptedKeys, AResetKeepsEveryEarlierKeyAndTheGuestButtonTriesThemBeforeANewAccount) {
  PassTitle();
  // The address names another server for a while, which makes a new account and gives it the user id of the one
  // before, which any opponent learns.
  server_.Answer(kLogin, R"({"result":1})");
  server_.Answer(kJoin, R"({"result":0,"platformId":"key-of-the-second"})");
  EnterTitle();
  EXPECT_EQ(AwaitBoxText(), LocalText(TitleUI::kUnknownKeyText));
  server_.Answer(kLogin, Login());
  Tap("PopupControlUI::OnConfirmButton");
  CreateAccount("Second");
  TickUntilScene("SceneLobby");
  ASSERT_EQ(StoredAccount::PlatformId(), "key-of-the-second");

  EnterTitle();
  Tap("TitleUI::OnResetButton");
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilShown("ContactUI");
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, kGuestKey, "77")))
      << "the server deleted the account of the other key";

  // With no key of its own, the title tries the earlier ones before it makes a new account: one that has none here
  // leads to the new account, and stays.
  TapNode("allConfirmButton");
  const size_t joins = server_.Posts(kJoin).size();
  const auto signInAsGuest = [&] {
    Tap("TitleUI::OnGuestButton");
    Tap("PopupControlUI::OnConfirmButton");
  };
  server_.Answer(kLogin, R"({"result":1})");
  signInAsGuest();
  TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); });
  EXPECT_EQ(server_.Posts(kLogin).back().at("platformId"), kGuestKey);
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(PlatformType::Guest, kGuestKey, "77")));

  server_.Answer(kLogin, Login());
  EnterTitle();
  signInAsGuest();
  TickUntil([] { return ShowsText(LocalText(TitleUI::kKeyFromBeforeText)); });
  ExpectSoundScreen();
  Shot("title-key-from-before");
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilScene("SceneLobby");
  EXPECT_EQ(server_.Posts(kJoin).size(), joins);
  EXPECT_EQ(StoredAccount::PlatformId(), kGuestKey);
  EXPECT_THAT(StoredAccount::EarlierKeys(), IsEmpty());
}

TEST(AccountKeys, AreTheOnesTheSettingsKeepFirst) {
  for (const std::string_view key :
       {"PlatformType@built-in", "PlatformId@http://192.168.1.20:7350/", "UserID@built-in", "PlatformType",
        "PlatformId", "UserID", "ProgressOwner", "DeviceAccount", "PlatformId#3@built-in", "UserID#12@built-in",
        "PlatformType#1@http://192.168.1.20:7350/", "DeviceAccount#2"}) {
    EXPECT_TRUE(StoredAccount::IsVital(key)) << key;
  }
  for (const std::string_view key : {"OptionSound", "contract", "PlatformIdX", "PlatformId#x@built-in", "Lanuage"}) {
    EXPECT_FALSE(StoredAccount::IsVital(key)) << key;
  }
}

}  // namespace
}  // namespace Vask
