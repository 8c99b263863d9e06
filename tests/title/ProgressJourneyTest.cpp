#include <filesystem>
#include <iostream>
#include <memory>

#include <fmt/format.h>

#include "core/ui/TipMsgUI.h"
#include "engine/device/WallClock.h"
#include "server/LocalServer.h"
#include "support/KilledStorage.h"
#include "title/SettingsJourney.h"
#include "title/account/AccountProgress.h"
#include "title/account/StoredAccount.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using Engine::Settings;

std::vector<int> Counts(const MyAchieve& progress) {
  std::vector<int> counts;
  for (const MyQuestData& quest : progress.myAchieveQuestList_) counts.push_back(quest.currentProgress_);
  return counts;
}

/// One account, where its progress lies and what it counts.
struct Account {
  std::string server;  ///< its address; empty for the built-in server
  std::string userId;
  std::string file;  ///< its progress file's name in the data folder
  std::vector<int> counts;
};

/// Two accounts of one device on two servers, each with progress of its own.
class ProgressJourney : public SettingsJourney {
 protected:
  void SetUp() override {
    SettingsJourney::SetUp();
    other_.emplace(ServerOptions("other"));
  }

  Server::Options ServerOptions(const std::string& name) {
    const auto now = [] {
      const Engine::WallClock& clock = Engine::WallClock::Instance();
      return Server::Moment{std::chrono::floor<std::chrono::seconds>(clock.Now()), clock.UtcOffset()};
    };
    return {.dataDir = DataDir().parent_path() / name, .assets = Testing::AssetDir(), .clock = now};
  }

  /// Counts the player's wins, which every account's progress counts differently.
  Account Win(const std::string& server, int wins) {
    Data().UpdateMissionProgress(MissionType::PvpWinCnt, wins);
    return {server, Data().userID_g, AccountProgress::FileOf(StoredAccount::Server(), Data().userID_g).substr(1),
            Counts(Data().myAchieve_g)};
  }

  /// X is the guest of the built-in server, linked to the device account; Y that device account's on the other server.
  void MakeDeviceAccounts() {
    OpenSettings();
    Tap("SettingUI::OnAccountLinkButton");
    TapAndConfirm("AccountLinkUI::OnGoogleLinkButton");
    CloseScreens();
    x_ = Win("", 1);
    options_.server = other_->Url();
    Restart();
    SkipToTitle();
    Tap("TitleUI::OnGoogleButton");
    TickUntil([] { return CanTap("ChoiceNationUI::OnSelectNationButton"); }, kPatience * 2);
    CreateAccount("Second", NationType::Ou);
    WaitForLobby();
    CloseScreens();
    y_ = Win(other_->Url(), 3);
    ASSERT_NE(x_.counts, y_.counts);
  }

  /// Starts the game on the account's server and signs in with the device, by itself or, without the settings, by a
  /// tap.
  void SignInAs(const Account& account) {
    options_.server = account.server;
    Restart();
    SkipToTitle();
    TickUntil([] { return Scene() == "SceneLobby" || CanTap("TitleUI::OnGoogleButton"); }, kPatience * 2);
    if (Scene() != "SceneLobby") Tap("TitleUI::OnGoogleButton");
    TickUntilScene("SceneLobby", kPatience * 2);
    WaitForLobby();
    CloseScreens();
  }

  void ExpectOwnProgress(const Account& account, const std::string& what) {
    SignInAs(account);
    EXPECT_EQ(Data().userID_g, account.userId) << what;
    EXPECT_EQ(Counts(Data().myAchieve_g), account.counts) << what << ", as " << account.userId;
  }

  /// As an older game left the folder: the progress of the account that logged in last in achieve.dat, named as its
  /// owner's (empty: by no setting), and the other's on its shelf.
  void MakeOlder(const Account& last, const Account& shelved, const std::string& owner) {
    fs::rename(DataDir() / last.file, DataDir() / "achieve.dat");
    std::string shelf = "achieve-";
    for (const unsigned char byte : shelved.userId) shelf += fmt::format("{:02x}", byte);
    fs::rename(DataDir() / shelved.file, DataDir() / (shelf + ".dat"));
    Stored().Delete("ProgressFilesSorted");
    if (!owner.empty()) Stored().SetString("ProgressOwner", owner);
  }

  /// Y's login on an older folder whose achieve.dat, X's, names no owner that it can be given to.
  void ExpectKeptAside() {
    const std::string xBytes = Testing::ReadFile(DataDir() / "achieve.dat");
    SignInAs(y_);
    EXPECT_EQ(Toast(), LocalText(TipMsgUI::kKeptAsideText));
    EXPECT_TRUE(Testing::ReadFile(DataDir() / "achieve-unowned.dat") == xBytes) << "X's file, whole";
    EXPECT_FALSE(fs::exists(DataDir() / "achieve.dat"));
    Account x = x_;
    x.counts.assign(x.counts.size(), 0);
    ExpectOwnProgress(x, "none of the file");
    EXPECT_TRUE(Testing::ReadFile(DataDir() / "achieve-unowned.dat") == xBytes) << "X's file, whole";
  }

  /// Kills the game at each step of the login to that account in turn, on a copy of the folder as it is, and then
  /// starts it again: each account must come back to its own progress.
  void KillEachStepOfALoginAs(const Account& account, const std::string& what) {
    const fs::path snapshot = DataDir().parent_path() / what;
    fs::copy(DataDir(), snapshot, fs::copy_options::recursive);
    auto steps = std::make_shared<int>(0);
    options_.storage = Testing::KilledStorage::Factory(Testing::KilledStorage::kNever, steps);
    SignInAs(account);
    const int count = *steps;
    std::cout << what << ": " << count << " steps\n";
    for (int killedAt = 1; killedAt <= count + 1; ++killedAt) {
      const std::string kill = fmt::format("{}, killed at step {} of {}", what, killedAt, count);
      options_.dataDir = snapshot.parent_path() / fmt::format("{}-{}", what, killedAt);
      fs::copy(snapshot, DataDir(), fs::copy_options::recursive);
      options_.storage = Testing::KilledStorage::Factory(killedAt, std::make_shared<int>(0));
      SignInAs(account);
      options_.storage = nullptr;
      ExpectOwnProgress(y_, kill);
      ExpectOwnProgress(x_, kill);
      ExpectOwnProgress(y_, kill);
    }
  }

  fs::path SettingsFile() const { return DataDir() / Settings::kFileName; }

  std::optional<Server::LocalServer> other_;
  Account x_;
  Account y_;
};

TEST_F(ProgressJourney, ALostCommaInTheSettingsLeavesEachAccountItsOwnProgress) {
  MakeDeviceAccounts();
  std::string text = Testing::ReadFile(SettingsFile());
  text.insert(text.rfind('}'), ",");
  Testing::WriteFile(SettingsFile(), text);
  for (int round = 0; round < 2; ++round) {
    ExpectOwnProgress(y_, "after the comma");
    ExpectOwnProgress(x_, "after the comma");
  }
  EXPECT_TRUE(fs::exists(DataDir() / x_.file));
  EXPECT_TRUE(fs::exists(DataDir() / y_.file));
}

// The game's own folder has a file for each account, and an older game's files are renamed once each. The built-in
// server's records are copied with the folder while it is not running.
TEST_F(ProgressJourney, AGameKilledAtAnyStepOfALoginLeavesEachAccountItsOwnProgress) {
  MakeDeviceAccounts();
  KillEachStepOfALoginAs(x_, "own");
  MakeOlder(y_, x_, y_.userId);
  KillEachStepOfALoginAs(x_, "older");
}

TEST_F(ProgressJourney, DeletingOneAccountLeavesTheOthersProgress) {
  MakeDeviceAccounts();
  const std::string xBytes = Testing::ReadFile(DataDir() / x_.file);
  OpenSettings();
  TapAndConfirm("SettingUI::OnDropOutGame");
  TickUntilScene("SceneTitle");
  EXPECT_FALSE(fs::exists(DataDir() / y_.file));
  EXPECT_TRUE(Testing::ReadFile(DataDir() / x_.file) == xBytes) << "X's file, whole";
  ExpectOwnProgress(x_, "after Y's account was deleted");
}

TEST_F(ProgressJourney, AnOlderGamesFilesGoToTheAccountOfTheOneServerThatGaveTheirOwnersUserId) {
  MakeDeviceAccounts();
  MakeOlder(y_, x_, y_.userId);
  ExpectOwnProgress(x_, "an older folder");
  ExpectOwnProgress(y_, "an older folder");
  EXPECT_FALSE(fs::exists(DataDir() / "achieve.dat"));
}

// The file is kept whole for the player and given to nobody, not even to an account with the user id that it names.
TEST_F(ProgressJourney, AnOlderGamesFileWithoutAnOwnerIsKeptAsideAndThePlayerTold) {
  MakeDeviceAccounts();
  MakeOlder(x_, y_, "");
  ExpectKeptAside();
}

TEST_F(ProgressJourney, AnOlderGamesFileWhoseOwnersUserIdTwoServersGaveIsKeptAside) {
  MakeDeviceAccounts();
  MakeOlder(x_, y_, x_.userId);
  Stored().SetString(fmt::format("UserID@{}", other_->Url()), x_.userId);
  ExpectKeptAside();
}

}  // namespace
}  // namespace Vask
