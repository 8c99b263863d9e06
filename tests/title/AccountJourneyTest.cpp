/*
 * Follows a player's account through restarts, a second server, damaged files and a full disk, and
 * checks that the right account comes back with its own progress. A helper typically sets
 * `options_.server`, restarts the game and taps its way to the lobby; the test then compares the
 * user id, the stored key and the files in DataDir(). Settings and files last through the restarts
 * within a test, which is what most steps here rely on. A second server is a LocalServer in the
 * test's own scope, so it has to outlive the last restart that uses it.
 */
#include <chrono>
#include <filesystem>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/ui/TipMsgUI.h"
#include "engine/base/Log.h"
#include "engine/device/Hashing.h"
#include "engine/device/WallClock.h"
#include "engine/input/Input.h"
#include "server/LocalServer.h"
#include "server/base/Secrets.h"
#include "support/Accounts.h"
#include "support/Deadline.h"
#include "support/Disks.h"
#include "support/GameClient.h"
#include "support/Memory.h"
#include "title/SettingsJourney.h"
#include "title/TitleUI.h"
#include "title/account/AccountProgress.h"
#include "title/account/DeviceAccount.h"
#include "title/account/StoredAccount.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using Engine::Settings;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The count of each achievement, which reads better than the records when they differ.
std::vector<int> Counts(const MyAchieve& progress) {
  std::vector<int> counts;
  for (const MyQuestData& quest : progress.myAchieveQuestList_) counts.push_back(quest.currentProgress_);
  return counts;
}

/// The life of an account on the built-in server.
class AccountJourney : public SettingsJourney {
 protected:
  // Leaves the account link screen open and the outcome in the toast, which the callers read to
  // tell success from refusal.
  void Link() {
    OpenSettings();
    Tap("SettingUI::OnAccountLinkButton");
    TapAndConfirm("AccountLinkUI::OnGoogleLinkButton");
  }
  // Expects the account link screen to be open already, since its button is there.
  void LogOut() {
    TapAndConfirm("AccountLinkUI::OnLogoutButton");
    TickUntilScene("SceneTitle");
  }
  // For a game that has no account on the current server, as after a log-out, a reset or a first
  // start there.
  void JoinAgain(std::string nickname, int nation) {
    SkipTutorials();
    JoinAsGuest(std::move(nickname), nation);
    WaitForLobby();
    CloseScreens();
  }
  /// Starts the game on that server (none: the built-in one) and lets it log in by itself, without a tap.
  void ComeBackTo(const std::string& server) {
    options_.server = server;
    Restart();
    TickUntilScene("SceneLobby", kPatience * 2);
    WaitForLobby();
    CloseScreens();
  }
  /// Starts the game on a server that keeps no key here, and joins it as a new guest.
  void JoinAsGuestOn(const std::string& server, std::string nickname) {
    options_.server = server;
    Restart();
    SkipToTitle();
    Tap("TitleUI::OnGuestButton");
    Tap("PopupControlUI::OnConfirmButton");
    CreateAccount(std::move(nickname), NationType::Ou);
    WaitForLobby();
    CloseScreens();
  }
  /// Starts the game on a server that keeps no key here, and makes a device account there.
  void JoinWithTheDeviceOn(const std::string& server) {
    options_.server = server;
    Restart();
    SkipToTitle();
    Tap("TitleUI::OnGoogleButton");
    TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); }, kPatience * 2);
    CreateAccount("Second", NationType::Ou);
    WaitForLobby();
  }
  /// Starts the game on a server (empty: the built-in one) that does not know the stored key, and makes an account
  /// there.
  std::string MakeAccountOn(const std::string& server) {
    options_.server = server;
    Restart();
    // Nothing is tapped at the title: the game tries the stored key by itself, and a server that
    // does not know it leads to the choice of a nation.
    TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); }, kPatience * 2);
    CreateAccount("Second", NationType::Ou);
    WaitForLobby();
    return Data().userID_g;
  }
  /// A server of its own, like a friend's, on loopback and on the game's clock.
  Server::Options OtherServer() {
    // The clock is asked at each call, so the second server keeps the same time as the game and
    // the built-in one.
    const auto now = [] {
      const Engine::WallClock& clock = Engine::WallClock::Instance();
      return Server::Moment{std::chrono::floor<std::chrono::seconds>(clock.Now()), clock.UtcOffset()};
    };
    // The folder lies beside DataDir() and not in it, so the two databases stay apart. It is the
    // same at each call, so a test can ask `OtherServer().dataDir` for the folder of a server that
    // is already running.
    return {.dataDir = DataDir().parent_path() / "other", .assets = Testing::AssetDir(), .clock = now};
  }
  fs::path DeviceAccountFile() const { return DataDir() / DeviceAccount::kFileName; }
  /// The progress file of the account that has logged in.
  fs::path ProgressFile() const {
    // The first character is dropped because a right-hand side that starts with "/" would replace
    // DataDir() and not extend it. The name depends on the server and user id of the moment, so a
    // test that needs the path later takes it before either changes.
    return DataDir() / AccountProgress::FileOf(StoredAccount::Server(), Data().userID_g).substr(1);
  }
  /// Starts the game on the built-in server, reads the box about the keys, and closes it on the way to the lobby.
  void ComeBackThroughTheBox(int text) {
    Restart();
    SkipToTitle();
    TickUntil([text] { return ShowsText(LocalText(text)); }, kPatience * 2);
    ExpectSoundScreen();
    Shot(fmt::format("title-box-{}", text));
    Tap("PopupControlUI::OnConfirmButton");
    TickUntilScene("SceneLobby", kPatience * 2);
    WaitForLobby();
    CloseScreens();
  }
};

// Expects the type Google, under which the game stores a device account; the server's own record
// of the same account says Device.
auto KeyOf(const std::string& platformId, const std::string& userId) {
  return testing::AllOf(Field(&StoredAccount::EarlierKey::platformId, platformId),
                        Field(&StoredAccount::EarlierKey::userId, userId),
                        Field(&StoredAccount::EarlierKey::type, PlatformType::Google));
}

/// All that a server keeps on its disk, in its database and the log beside it.
std::string ServerBytes(const fs::path& folder) {
  std::string bytes;
  for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
    // Goes by the start of the name, so that a row which has so far reached only the log is found
    // too. Otherwise a key could seem absent while it waits there.
    if (file.path().filename().string().starts_with("server.db")) bytes += Testing::ReadFile(file.path());
  }
  return bytes;
}

// Asks the server directly, past the game and its stored keys, so a test can try a key on a server
// to which the game would not send it. The caller reads a result of 1 as "no such account".
int LoginResult(const std::string& server, const std::string& key) {
  return Testing::GameClient(server)
      .Post(&Api::LoginApi, {{"platformType", static_cast<int>(PlatformType::Google)}, {"platformId", key}})
      .Int("result");
}

TEST_F(AccountJourney, AnAccountMadeOnAnotherServerLeavesTheKeyToThisOne) {
  const Testing::Guest first{.platformId = StoredAccount::PlatformId(), .userId = Data().userID_g};
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  // A copy, as the live record is replaced when another account logs in.
  const MyAchieve progress = Data().myAchieve_g;
  Testing::RememberGuest(first);  // as an older game kept it, for whichever server
  Server::LocalServer other(OtherServer());

  const std::string second = MakeAccountOn(other.Url());
  EXPECT_NE(second, first.userId);
  EXPECT_THAT(Data().myAchieve_g.myAchieveQuestList_, Each(Field(&MyQuestData::currentProgress_, 0)));

  // Two rounds, because a return to a server may itself rewrite the stored keys; the second shows
  // that what the first left behind still works.
  for (int round = 0; round < 2; ++round) {
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, first.userId);
    EXPECT_EQ(Me().myNickName_, "Newcomer");
    EXPECT_EQ(Data().myAchieve_g.myAchieveQuestList_, progress.myAchieveQuestList_);
    ComeBackTo(other.Url());
    EXPECT_EQ(Data().userID_g, second);
    EXPECT_EQ(Me().myNickName_, "Second");
  }

  // The last ComeBackTo went to the other server, so the account deleted here is "Second". The
  // first one must still log in afterwards.
  OpenSettings();
  TapAndConfirm("SettingUI::OnDropOutGame");
  TickUntilScene("SceneTitle");
  SkipTutorials();
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, first.userId) << "the deleted account was the other server's alone";
}

// A file 40 bytes under the largest, of values that the game holds, still takes the keys to a new account: what the
// game does not need makes way, and is kept in the copy beside.
TEST_F(AccountJourney, ASettingsFileJustUnderTheLargestTakesTheKeysOfANewAccountAndBothPlayersComeBack) {
  constexpr size_t kRoomLeft = 40;
  const std::string first = Data().userID_g;
  const fs::path file = DataDir() / Settings::kFileName;
  const std::string own = Testing::ReadFile(file);
  const std::string opening = "{\n  \"Filler\": \"";
  const std::string closing = "\",";
  // `own.substr(1)` leaves out the "{" that `opening` already brings, hence the + 1. With an `own`
  // of 1000 bytes, `opening` has 15 and `closing` 2, so `fill` is the limit less 1056; 15 + fill +
  // 2 + 999 then comes to the limit less 40.
  const size_t fill = Engine::Storage::kLargestFile - kRoomLeft - own.size() - opening.size() - closing.size() + 1;
  const std::string full = opening + std::string(fill, 'x') + closing + own.substr(1);
  ASSERT_EQ(full.size(), Engine::Storage::kLargestFile - kRoomLeft);
  Testing::WriteFile(file, full);
  Server::LocalServer other(OtherServer());

  JoinAsGuestOn(other.Url(), "Second");
  const std::string second = Data().userID_g;
  EXPECT_NE(second, first);
  EXPECT_FALSE(Settings::Instance().Has("Filler")) << "it made way for the keys";
  const std::string aside = Testing::ReadFile(DataDir() / "settings.json.damaged");
  // A plain find inside EXPECT_TRUE, since a failed HasSubstr would print both long texts in full.
  EXPECT_TRUE(aside.find(full.substr(opening.size(), fill)) != std::string::npos) << "and is kept in the copy beside";
  ComeBackTo(other.Url());
  EXPECT_EQ(Data().userID_g, second);
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, first);
}

// The built-in account is the last to have logged in when the reset is made on the other server,
// so its progress is the one at hand. The reset must still remove only what belongs to the other
// server.
TEST_F(AccountJourney, AResetAtTheTitleOfAnotherServerLeavesThisAccountsProgress) {
  const std::string first = Data().userID_g;
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  const MyAchieve progress = Data().myAchieve_g;
  Server::LocalServer other(OtherServer());
  options_.server = other.Url();
  Restart();
  JoinAgain("Second", NationType::Ou);
  ComeBackTo("");  // the progress file is this account's again

  options_.server = other.Url();
  Restart();
  SkipToTitle();
  TapAndConfirm("TitleUI::OnResetButton");
  TickUntilShown("ContactUI");
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, first);
  EXPECT_EQ(Counts(Data().myAchieve_g), Counts(progress));
}

TEST_F(AccountJourney, AResetAtTheTitleOfTheServerOfAnOlderKeySendsItsOwnUserIdAfterALoginElsewhere) {
  Server::LocalServer other(OtherServer());
  const Testing::Guest older = Testing::SeedAccount(other.Game(), {.nickName = "Older"});
  // Leaves the older key as the only one, so that the built-in server refuses it and a new account
  // has to be made there.
  Stored().DeleteAll();
  Testing::RememberGuest(older);  // as an older game kept it, made on the other server
  const std::string here = MakeAccountOn("");
  EXPECT_NE(here, older.userId);

  options_.server = other.Url();
  Restart();
  SkipToTitle();
  // Forgets what the restart has posted, so the single request counted below is the reset's own.
  ForgetPosts();
  ListenToQueue();
  TapAndConfirm("TitleUI::OnResetButton");
  TickUntilShown("ContactUI");
  ASSERT_EQ(Posts(&Api::initUserDataApi).size(), 1u);
  // The last login was as `here`, so this fails if the reset sends the user id of the last login
  // and not the one that goes with the other server's key.
  EXPECT_EQ(Posts(&Api::initUserDataApi)[0].at("userID"), older.userId);
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, here) << "the reset was the other server's alone";
}

TEST_F(AccountJourney, OddSettingsAndAnEditedDeviceAccountKeepTheirAccount) {
  Link();
  const std::string userId = Data().userID_g;
  const std::string key = StoredAccount::PlatformId();
  const fs::path deviceAccount = DataDir() / DeviceAccount::kFileName;
  const std::string id = Testing::ReadFile(deviceAccount);
  std::string capitals = id;
  // std::toupper is undefined for a negative char, hence the step through unsigned char.
  for (char& digit : capitals) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));

  for (const std::string& edited : {id + "\n", id + "\r\n", " " + id, capitals, "\t" + capitals + " \r\n"}) {
    Testing::WriteFile(deviceAccount, edited);
    nlohmann::json settings = nlohmann::json::parse(Testing::ReadFile(DataDir() / Settings::kFileName));
    // A member that the game does not use, a number beyond the range of a float (about 3.4e38) and
    // 2^32, which is one more than 32 bits can hold. None of them may cost the player the account
    // or have the file set aside.
    settings.update({{"later", {{"list", {1, "a"}}}}, {"OptionSound", 1e39}, {"GameSpeed", 4294967296}});
    Testing::WriteFile(DataDir() / Settings::kFileName, settings.dump());
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, userId) << edited;
    EXPECT_EQ(StoredAccount::PlatformId(), key);
    // The id is understood despite spaces, line ends and capitals, but the file stays byte for
    // byte as the player left it.
    EXPECT_EQ(Testing::ReadFile(deviceAccount), edited);

    // The value is new in each round, so the game has something to save. The lines after it then
    // read what the game wrote and not what the test did.
    Stored().SetString("edited", edited);
    settings = nlohmann::json::parse(Testing::ReadFile(DataDir() / Settings::kFileName));
    EXPECT_EQ(settings["later"], nlohmann::json::parse(R"({"list": [1, "a"]})"));
    for (const fs::directory_entry& file : fs::directory_iterator(DataDir())) {
      EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("damaged")));
    }
  }
}

TEST_F(AccountJourney, ADamagedOrLostDeviceAccountIsMadeGoodFromTheStoredSecret) {
  Link();
  const std::string userId = Data().userID_g;
  const std::string key = StoredAccount::PlatformId();
  const fs::path deviceAccount = DataDir() / DeviceAccount::kFileName;
  const fs::path aside = DataDir() / fmt::format("{}.damaged", DeviceAccount::kFileName);
  const std::string id = Testing::ReadFile(deviceAccount);
  // Half an id, nothing at all, and text that is no id. Each takes the same path: the id comes
  // back from the settings, the damaged bytes go to `aside` and the player sees a toast.
  for (const std::string& damaged : {id.substr(0, id.size() / 2), std::string(), std::string("not an id at all")}) {
    Testing::WriteFile(deviceAccount, damaged);
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, userId);
    EXPECT_EQ(StoredAccount::PlatformId(), key);
    EXPECT_EQ(Testing::ReadFile(deviceAccount), id);
    EXPECT_EQ(Testing::ReadFile(aside), damaged);
    EXPECT_EQ(Toast(), LocalText(TipMsgUI::kDamagedFileText));
    // Cleared so that the next round can only find a copy made in that round.
    fs::remove(aside);
  }
  // A missing file is made again in the same way, but there are no old bytes to keep.
  fs::remove(deviceAccount);
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(Testing::ReadFile(deviceAccount), id);

  // On a server that keeps no key yet, the secret that the settings keep makes it good: it is one for all.
  Testing::WriteFile(deviceAccount, id.substr(0, id.size() / 2));
  Server::LocalServer other(OtherServer());
  options_.server = other.Url();
  Restart();
  SkipToTitle();
  TickUntil([] { return CanTap("TitleUI::OnGoogleButton"); });
  Tap("TitleUI::OnGoogleButton");
  TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); }, kPatience * 2);
  // Checked while the nation is still being chosen, so the sign-in alone has put the file right,
  // before there is an account on this server.
  EXPECT_EQ(Testing::ReadFile(deviceAccount), id);
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(StoredAccount::PlatformId(), key);
}

TEST_F(AccountJourney, AnotherDeviceAccountFileLeavesTheStoredKeyAndTheOwnOneBringsThePlayerBack) {
  Link();
  const std::string userId = Data().userID_g;
  const std::string key = StoredAccount::PlatformId();
  const std::string own = Testing::ReadFile(DeviceAccountFile());
  // Has the form of a real id, so it is not taken for damage, but no account belongs to it. The
  // game then has to ask the player and may not repair the file.
  const std::string unknown = "0123456789abcdef0123456789abcdef";
  Testing::WriteFile(DeviceAccountFile(), unknown);
  // The box is closed once with its button and once with Back, and both ways lead to the lobby
  // with the stored key. The second start also shows that the box comes again while the file is
  // still the wrong one.
  for (int start = 0; start < 2; ++start) {
    Restart();
    SkipToTitle();
    TickUntil([] { return ShowsText(LocalText(TitleUI::kOtherDeviceAccountText)); }, kPatience * 2);
    ExpectSoundScreen();
    Shot("title-other-device-account");
    EXPECT_EQ(StoredAccount::PlatformId(), key);
    if (start == 0) Tap("PopupControlUI::OnConfirmButton");
    if (start == 1) Back();  // as the box's close button does
    TickUntilScene("SceneLobby", kPatience * 2);
    EXPECT_EQ(Data().userID_g, userId);
    EXPECT_EQ(StoredAccount::PlatformId(), key);
    EXPECT_EQ(Testing::ReadFile(DeviceAccountFile()), unknown) << "the file is the player's to put right";
  }

  // A file of another account that this server knows signs in to that one, which then has the key.
  const std::string others = "fedcba9876543210fedcba9876543210";
  const Testing::Guest other = Testing::SeedAccount(Testing::ServerOf(GetPilot().GetGame()), {.nickName = "Other"});
  // The key as the game makes it, from the device secret and the name of the server. The server's
  // record then holds a hash of that key, so the account looks as if this device file had created
  // it.
  const std::string othersKey = Engine::Hashing::Instance().KeyedHash(others, StoredAccount::Server());
  Testing::WithAccount(Testing::ServerOf(GetPilot().GetGame()), "Other", [&](Server::Player& player) {
    player.platformType = Server::PlatformType::Device;
    player.platformIdHash = Server::HashOf(othersKey);
  });
  // The key that it replaces stays, and the player is told so.
  Testing::WriteFile(DeviceAccountFile(), others);
  ComeBackThroughTheBox(TitleUI::kKeptKeyText);
  EXPECT_EQ(Data().userID_g, other.userId);
  EXPECT_EQ(StoredAccount::PlatformId(), othersKey);
  // ElementsAre asks for exactly this one key: the replaced one is kept, and the one now in use is
  // not listed beside it.
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(key, userId)));
  EXPECT_THAT(StoredAccount::EarlierDeviceSecrets(), ElementsAre(own));

  Testing::WriteFile(DeviceAccountFile(), own);
  ComeBackThroughTheBox(TitleUI::kKeptKeyText);
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(StoredAccount::PlatformId(), key);
  EXPECT_FALSE(ShowsText(LocalText(TitleUI::kOtherDeviceAccountText)));
  // The two have changed places: the own key is in use again and has left the list, and the other
  // account's key has taken its place there.
  EXPECT_THAT(StoredAccount::EarlierKeys(), ElementsAre(KeyOf(othersKey, other.userId)));
  EXPECT_THAT(StoredAccount::EarlierDeviceSecrets(), ElementsAre(others));
}

TEST_F(AccountJourney, OneDeviceOnTwoServersGivesEachAKeyThatSignsInOnNoOther) {
  Link();
  const std::string userId = Data().userID_g;
  const std::string secret = Testing::ReadFile(DeviceAccountFile());
  const std::string builtInKey = StoredAccount::PlatformId();
  Server::LocalServer other(OtherServer());
  JoinWithTheDeviceOn(other.Url());
  const std::string otherKey = StoredAccount::PlatformId();
  // The secret is the same on both servers, but the server's name goes into the key, so each
  // server gets a different one.
  EXPECT_NE(otherKey, builtInKey);
  EXPECT_EQ(Testing::ReadFile(DeviceAccountFile()), secret) << "one device account for both";

  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, userId);
  const std::string builtInUrl = GetPilot().GetGame().BuiltInServer()->Url();
  // `seen` is the key that this server was given, and `othersKey` the one given to the other; the
  // loop looks for both in each server's files.
  const struct {
    std::string url;
    fs::path folder;
    std::string seen;
    std::string othersKey;
  } servers[] = {{builtInUrl, DataDir(), builtInKey, otherKey},
                 {other.Url(), OtherServer().dataDir, otherKey, builtInKey}};
  for (const auto& server : servers) {
    const std::string bytes = ServerBytes(server.folder);
    // Comes first because it shows that the search finds what is there. With no bytes read, the
    // checks for absence below would pass without meaning anything.
    EXPECT_THAT(bytes, HasSubstr(Server::HashOf(server.seen))) << server.url;
    // The secret and the other server's key are looked for both plain and hashed, and are then
    // tried at a login. A server that could use either could sign in elsewhere as this player.
    for (const std::string& unknown : {secret, server.othersKey}) {
      EXPECT_THAT(bytes, Not(HasSubstr(unknown))) << server.url;
      EXPECT_THAT(bytes, Not(HasSubstr(Server::HashOf(unknown)))) << server.url;
      EXPECT_EQ(LoginResult(server.url, unknown), 1) << server.url << " has no account for it";
    }
  }
  ComeBackTo(other.Url());
  EXPECT_EQ(Me().myNickName_, "Second");
}

TEST_F(AccountJourney, AnAccountMadeWithThePlainDeviceIdKeepsItsKey) {
  const std::string userId = Data().userID_g;
  const std::string plain = "00112233445566778899aabbccddeeff";
  // As an older game made it: the id itself went to every server.
  Testing::WithAccount(Testing::ServerOf(GetPilot().GetGame()), Me().myNickName_, [&](Server::Player& player) {
    player.platformType = Server::PlatformType::Device;
    player.platformIdHash = Server::HashOf(plain);
  });
  // The game's side of the same older account: the key and the device file both hold the bare id,
  // where a newer key is derived from the id and the server.
  StoredAccount::SetType(PlatformType::Google);
  StoredAccount::SetPlatformId(plain);
  Testing::WriteFile(DeviceAccountFile(), plain);
  // The second start shows that the first did not quietly replace the plain key with a derived
  // one, which this server would not know.
  for (int start = 0; start < 2; ++start) {
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, userId);
    EXPECT_EQ(StoredAccount::PlatformId(), plain) << "the server keeps only its hash: it cannot be changed";
  }
  Server::LocalServer other(OtherServer());
  JoinWithTheDeviceOn(other.Url());
  EXPECT_THAT(ServerBytes(OtherServer().dataDir), Not(HasSubstr(Server::HashOf(plain)))) << "a new server gets a key";
}

TEST_F(AccountJourney, AMoveThatFailsOnAFullDiskLeavesTheProgressWithItsOwner) {
  if (!Testing::FullFileSystem::IsPossible()) GTEST_SKIP() << Testing::kCannotFill;
  const std::string first = Data().userID_g;
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  const std::vector<int> progress = Counts(Data().myAchieve_g);
  Server::LocalServer other(OtherServer());
  {
    // The data folder has no room until this block ends, so whatever the game tries to move or
    // save while the second account is made cannot reach the disk.
    const Testing::FullFileSystem full(DataDir());
    JoinAsGuestOn(other.Url(), "Second");
    EXPECT_THAT(Counts(Data().myAchieve_g), Each(0)) << "none of the first account's progress";
    // Progress made while nothing can be saved. It lives in memory until the next update after the
    // block, which has to write it along with its own.
    Data().UpdateMissionProgress(MissionType::PvpWinCnt, 2);
  }
  // With room again, the progress and the settings as the game holds them reach the disk.
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  const std::vector<int> second = Counts(Data().myAchieve_g);
  // Does for the settings what the update above does for the progress: a change makes the game
  // write all that it holds, including the second account's key.
  Stored().SetInt("edited", 1);
  // If the two accounts had equal counts, the rounds below could not tell one's progress from the
  // other's.
  ASSERT_NE(second, progress);

  for (int round = 0; round < 2; ++round) {
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, first);
    EXPECT_EQ(Counts(Data().myAchieve_g), progress);
    ComeBackTo(other.Url());
    EXPECT_EQ(Me().myNickName_, "Second");
    EXPECT_EQ(Counts(Data().myAchieve_g), second);
  }
}

TEST_F(AccountJourney, AnOlderGamesProgressStaysWithItsOwnerThroughAnotherAccount) {
  const Testing::Guest first{.platformId = StoredAccount::PlatformId(), .userId = Data().userID_g};
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  const std::vector<int> progress = Counts(Data().myAchieve_g);
  // As an older game wrote it: one key under the bare names, whose user id says whose the progress in achieve.dat is.
  fs::rename(ProgressFile(), DataDir() / "achieve.dat");
  Stored().DeleteAll();
  Testing::RememberGuest(first);
  // Makes sure that no newer entry names the owner, so the user id stored beside the bare key is
  // all the game has to go by.
  ASSERT_FALSE(Stored().Has("ProgressOwner"));
  Server::LocalServer other(OtherServer());

  MakeAccountOn(other.Url());
  // The second account starts from zero and does not inherit achieve.dat, though that file was
  // there when it was made.
  EXPECT_THAT(Counts(Data().myAchieve_g), Each(0));
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, first.userId);
  EXPECT_EQ(Counts(Data().myAchieve_g), progress);
}

TEST_F(AccountJourney, AFileLargerThanAnySaveIsSetAsideAndTheGameStarts) {
  constexpr std::uintmax_t kThreeGigabytes = 3'000'000'000;
  const std::string userId = Data().userID_g;
  const auto grow = [&](std::string_view name) {
    // The file starts as a small valid object and is then stretched with zero bytes, so its size
    // is what sets it apart.
    Testing::WriteFile(DataDir() / name, "{}");
    fs::resize_file(DataDir() / name, kThreeGigabytes);  // sparse: it costs the disk nothing
  };
  // A game that read either file would hold all of it, and take seconds to.
  const Testing::Deadline deadline(std::chrono::minutes(1));
  // Half of the file's size, so that one read of the whole file goes over the bound, while an
  // ordinary start has plenty of room.
  const Testing::MemoryBound memory(kThreeGigabytes / 2);
  // Taken while the account is logged in, since the name is made from its user id. The restart
  // below then meets the file that it would normally load.
  const fs::path progress = ProgressFile();
  grow(progress.filename().string());
  ComeBackTo("");
  EXPECT_EQ(Data().userID_g, userId);
  EXPECT_EQ(fs::file_size(progress.string() + ".damaged"), kThreeGigabytes);

  grow(Settings::kFileName);
  // ComeBackTo would not do here: without the settings there is no key to log in with, so the game
  // has to stop at the title and offer the guest button.
  Restart();
  SkipToTitle();
  TickUntil([] { return CanTap("TitleUI::OnGuestButton"); });  // the key to the account was in that file
  EXPECT_EQ(fs::file_size(DataDir() / "settings.json.damaged"), kThreeGigabytes);
  // Read at the end, so that the bound covers both starts, the one with the large progress file
  // and the one with the large settings.
  EXPECT_LT(memory.PeakGrowth(), kThreeGigabytes / 2);
}

TEST_F(AccountJourney, AByteOrderMarkOrAValueNestedTensOfThousandsDeepKeepsTheKeyAndTheFileBeside) {
  constexpr size_t kDeep = 40'000;
  const std::string userId = Data().userID_g;
  const fs::path file = DataDir() / Settings::kFileName;
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  // 40,000 opening and as many closing brackets, so the member takes over 80,000 bytes. A reader
  // that calls itself once for each level could run out of stack on it.
  const std::string deep = R"("later": )" + std::string(kDeep, '[') + std::string(kDeep, ']') + ", ";
  for (const auto& [front, member] : {std::pair{byteOrderMark, std::string()}, {std::string(), deep}}) {
    std::string text = nlohmann::json::parse(Testing::ReadFile(file)).dump();
    // dump() writes no space after the "{", so position 1 is just inside the object and the text
    // becomes {"later": [[...]], followed by the game's own members. In the other round `member`
    // is empty and the mark stands before the "{".
    const std::string edited = front + text.insert(1, member);
    Testing::WriteFile(file, edited);
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, userId);
    EXPECT_EQ(Toast(), LocalText(TipMsgUI::kFileReadInPartText));
    // One more than the last value, so there is a change to save in each round, and the file is
    // written anew without the part that was dropped.
    Stored().SetInt("edited", Stored().GetInt("edited") + 1);
    // The deep value alone took over 80,000 bytes, so a file that still held it could not be this
    // small.
    EXPECT_LT(fs::file_size(file), 4'000) << "what the game keeps, and no more";
    EXPECT_FALSE(nlohmann::json::parse(Testing::ReadFile(file)).contains("later"));
    EXPECT_EQ(Testing::ReadFile(DataDir() / "settings.json.damaged"), edited) << "and what it dropped, beside";
    fs::remove(DataDir() / "settings.json.damaged");
  }
}

TEST_F(AccountJourney, ACommaLostBeforeAMemberOfTheGamesOwnFileLeavesTheSamePlayerAndTheFileKeptBeside) {
  const std::string userId = Data().userID_g;
  const fs::path file = DataDir() / Settings::kFileName;
  const fs::path aside = DataDir() / "settings.json.damaged";
  const std::string own = Testing::ReadFile(file);
  // The search below relies on this layout, with each member on a line of its own after two
  // spaces.
  ASSERT_THAT(own, HasSubstr("\n  \"PlatformId@built-in\""));
  // Before the key to the account, after a text, after a number, and before the last member.
  for (const std::string before :
       {"PlatformId@built-in", "PlatformType@built-in", "ProgressFilesSorted", "tutorial1"}) {
    std::string damaged = own;
    const size_t member = damaged.find(fmt::format("\n  \"{}\"", before));
    ASSERT_NE(member, std::string::npos) << before;
    // The match starts at the line break, so the character before it is the comma that ends the
    // previous member. Without it, two members follow each other with nothing but a line break
    // between them.
    ASSERT_EQ(damaged[member - 1], ',');
    damaged.erase(member - 1, 1);
    Testing::WriteFile(file, damaged);
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, userId) << before;
    EXPECT_EQ(Testing::ReadFile(aside), damaged);
    EXPECT_EQ(Toast(), LocalText(TipMsgUI::kFileReadInPartText));
    // Each round has to find the copy of its own damaged text, not one left from the round before.
    fs::remove(aside);
  }
}

TEST_F(AccountJourney, AFileThatNoJsonReaderTakesWholeLeavesTheSamePlayerAndTheFileKeptBeside) {
  const std::string userId = Data().userID_g;
  const fs::path file = DataDir() / Settings::kFileName;
  const fs::path aside = DataDir() / "settings.json.damaged";
  const std::string own = Testing::ReadFile(file);
  const size_t lastLine = own.rfind("\n  \"");
  ASSERT_NE(lastLine, std::string::npos);
  ASSERT_LT(own.find("\"UserID@built-in\""), lastLine) << "the cut below leaves the account's keys whole";
  // `rfind('}') - 1` also leaves out the line break before the last brace, so the added comma
  // follows the last value directly. `lastLine + 6` keeps the line break, two spaces, the quote
  // and two letters: if the last member is "tutorial1", the file ends in "tu, with neither the
  // name nor the object closed.
  const std::pair<std::string_view, std::string> damages[] = {
      {"a comma after the last member", own.substr(0, own.rfind('}') - 1) + ",\n}\n"},
      {"a comment line", "{\n  // edited by hand" + own.substr(1)},
      {"a cut in the last member", own.substr(0, lastLine + 6)},
      {"a list around the object", "[" + own + "]"},
  };
  for (const auto& [damage, damaged] : damages) {
    Testing::WriteFile(file, damaged);
    ComeBackTo("");
    EXPECT_EQ(Data().userID_g, userId) << damage;
    EXPECT_EQ(Testing::ReadFile(aside), damaged) << damage;
    EXPECT_EQ(Toast(), LocalText(TipMsgUI::kFileReadInPartText)) << damage;
    fs::remove(aside);
    Testing::WriteFile(file, own);
  }
}

TEST_F(AccountJourney, ASettingsFileOfOnePointTwoMillionKeysStartsTwiceAsTheSamePlayer) {
  constexpr int kKeys = 1'200'000;
  const std::string userId = Data().userID_g;
  const fs::path file = DataDir() / Settings::kFileName;
  std::string text = nlohmann::json::parse(Testing::ReadFile(file)).dump();
  std::string many;
  // Each member takes 13 bytes, as "k0000012":2, does, so all of them come to 15.6 million bytes.
  // Seven digits are enough to give each of the 1.2 million keys a different name.
  for (int key = 0; key < kKeys; ++key) many += fmt::format("\"k{:07}\":{},", key, key % 10);
  Testing::WriteFile(file, text.insert(1, many));
  ASSERT_LT(fs::file_size(file), Engine::Storage::kLargestFile) << "which the game reads";
  // The first start reads the file as the test wrote it. The second reads what the first has left,
  // which must still be within the size that the game accepts.
  for (int start = 0; start < 2; ++start) {
    const auto started = std::chrono::steady_clock::now();
    ComeBackTo("");
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(Data().userID_g, userId);
    // At least as many, since the game's own keys are there besides. Fewer would mean that some
    // had been dropped to make room.
    EXPECT_GE(Stored().Keys().size(), kKeys);
    EXPECT_LE(fs::file_size(file), Engine::Storage::kLargestFile);
    // For a look at what such a file costs; nothing is asserted of it.
    std::cout << fmt::format("start {} with {} keys: {} ms\n", start + 1, kKeys,
                             std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
  }
  // A copy set aside would mean that the game had found the file too large or unreadable in part.
  for (const fs::directory_entry& entry : fs::directory_iterator(DataDir())) {
    EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged")));
  }
}

TEST_F(AccountJourney, AJoinBeyondWhatTheAddressMayCreateIsReportedWithItsCode) {
  Server::Options crowded = OtherServer();
  // With a burst of 0 not even the first join from an address is let through, so one attempt is
  // enough to be refused.
  crowded.joins.burst = 0;
  Server::LocalServer other(crowded);
  options_.server = other.Url();
  // Without a stored key the game stays at the title, where the guest button starts the join that
  // is to be refused.
  Stored().DeleteAll();
  Restart();
  TickUntilScene("SceneTitle");
  Tap("TitleUI::OnGuestButton");
  Tap("PopupControlUI::OnConfirmButton");
  CreateAccount("Crowded", NationType::Ou);
  // The text and the code of the refusal stand together in the box, so this also fails if the game
  // reports some other error.
  TickUntil([] { return ShowsText(LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 22"); });
  Shot("join-refused");
  EXPECT_TRUE(ShowsText(LocalText(DataMgr::TEXT_ASK_RESTART_GAME)));
}

TEST_F(AccountJourney, ANewGuestIsRefusedATakenNameAndIsTheSameAtTheNextStart) {
  // Read before the restart, while the account that owns the name is still logged in.
  const std::string taken = Me().myNickName_;
  // Letters of several bytes and both kinds of quote have to pass through the request, the
  // server's store and the next login unchanged.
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
  // One Backspace for each byte. UTF-8 text has no more characters than bytes, so this empties the
  // field whatever the old name was.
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
  // The device already belongs to the first account, so the server must refuse. The second account
  // has to keep its guest key and type, or the player could no longer reach it.
  Link();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_ACCOUNT_LINK_ERROR));
  EXPECT_EQ(StoredAccount::PlatformId(), guestKey);
  EXPECT_EQ(StoredAccount::Type(), PlatformType::Guest);

  CloseScreens();
  OpenSettings();
  TapAndConfirm("SettingUI::OnDropOutGame");
  TickUntilScene("SceneTitle");
  // With the second account gone, the same device signs in to the first. The lobby comes without a
  // choice of nation, which shows that no new account was made.
  Tap("TitleUI::OnGoogleButton");
  TickUntilScene("SceneLobby");
  EXPECT_EQ(Data().userID_g, linked);
  EXPECT_EQ(Data().myAchieve_g.myAchieveQuestList_, progress.myAchieveQuestList_);
}

TEST_F(AccountJourney, AFailedSignInLinksNothing) {
  // A folder in the place of the file can be neither read nor written as one, so the sign-in fails
  // on the device and no link request goes out.
  fs::create_directory(DataDir() / DeviceAccount::kFileName);
  Link();
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NETWORK_ERROR));
  EXPECT_THAT(Posts(&Api::accountLinkApi), IsEmpty());
}

TEST_F(AccountJourney, AResetDeletesNothingUntilTheServerAgreesAndThenLeavesNothing) {
  const std::string oldId = Data().userID_g;
  const std::string oldName = Me().myNickName_;
  Data().UpdateMissionProgress(MissionType::PvpWinCnt, 1);
  // These values, like the stored entry below, are marks of the old account: the new one must show
  // none of them, neither from memory nor from the disk.
  Me().pvpRankTier_ = 5;
  Me().myStageGeneralPlayCnt_[-1] = 3;
  Stored().SetInt("Leftover", 1);

  // The scripted refusal comes first, to show that the key and the progress file are still there
  // when the server says no.
  Script(&Api::initUserDataApi, R"({"result":1})");
  OpenSettings();
  TapAndConfirm("SettingUI::OnDropOutGame");
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_NETWORK_ERROR) + " : 1");
  EXPECT_NE(StoredAccount::PlatformId(), "");
  EXPECT_TRUE(fs::exists(ProgressFile()));

  Unscript(&Api::initUserDataApi);
  // The settings screen is still open after the refusal, so the same button can be tapped again.
  TapAndConfirm("SettingUI::OnDropOutGame");
  TickUntilScene("SceneTitle");
  // Joining under the old name also shows that the server has let go of it, since a name in use is
  // refused.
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
  // At this level the log names the requests, which is where a secret would be most likely to slip
  // in.
  Log::SetLevel("debug");
  testing::internal::CaptureStderr();
  Restart();
  JoinAgain("Quiet", NationType::We);
  // Collected before the link and the restart, which bring another key and another login token;
  // those are added further down, so both sets are looked for.
  std::vector<std::string> secrets{"PEACH-GARDEN", Data().loginToken_g, StoredAccount::PlatformId()};
  OpenSettings();
  EnterCoupon(secrets[0]);
  EXPECT_EQ(Toast(), LocalText(DataMgr::TEXT_COMPLETED_USE_COUPON));
  Link();
  RestartAndLogIn();
  // The device account's secret too, from which every server's key is made.
  secrets.insert(secrets.end(), {Data().loginToken_g, StoredAccount::PlatformId(),
                                 Testing::ReadFile(DataDir() / DeviceAccount::kFileName)});
  const std::string log = testing::internal::GetCapturedStderr();
  // Set back, as the level would otherwise stay in force for the tests that run after this one.
  Log::SetLevel("info");

  // Shows that the requests did reach the captured log. An empty log would pass the loop below
  // without proving anything.
  EXPECT_THAT(log, HasSubstr("account/coupon"));
  for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace Vask
