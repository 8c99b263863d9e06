/*
 * Runs the whole game against a data folder that is full, read-only or holds damaged files, and
 * checks what the player is told and what survives a restart. PlayThrough carries the first two
 * cases: it changes settings while the trouble lasts, ends the trouble, saves once more and
 * restarts to read the result back from disk. The last test overwrites files itself and restarts
 * after each.
 */
#include <memory>

#include <fmt/format.h>

#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioSource.h"
#include "support/Disks.h"
#include "support/LobbyJourney.h"
#include "title/account/StoredAccount.h"
#include "title/settings/SettingUI.h"

namespace Vask {
namespace {

namespace fs = std::filesystem;
using Testing::ReadFile;
using Testing::WriteFile;

class SavingTrouble : public Testing::LobbyJourney {
 protected:
  static void OpenSettings() { Scenes::Instance().Root().GetInChildren<SettingUI>()->ShowUI(); }
  static bool MusicPlays() { return SoundControl::Instance().Music().Volume() > 0; }

  /// While the trouble lasts the player hears of it once and plays on; the next save that works keeps all that was
  /// chosen.
  void PlayThrough(const std::function<std::shared_ptr<void>()>& makeTrouble, int text) {
    {
      // Destroying this object at the end of the block ends the trouble. A shared_ptr<void> made
      // from make_shared still runs the destructor of the real type, so one signature serves each
      // kind of trouble.
      const auto trouble = makeTrouble();
      OpenSettings();
      // The button named for "on" is the one shown while music plays, and tapping it turns the
      // music off; the sound and push buttons work alike.
      Tap("SettingUI::OnBgmOn");
      Tap("SettingUI::OnCloseButton");
      EXPECT_EQ(Toast(), LocalText(text));
      ExpectSoundScreen();
      Shot(fmt::format("SavingTrouble{}", text));
      EXPECT_FALSE(MusicPlays()) << "the choice holds while the game runs";
      // Gives the first toast time to go, so that an empty text below means no second one was
      // raised.
      TickSeconds(6);
      OpenSettings();
      Tap("SettingUI::OnSoundOn");
      Tap("SettingUI::OnCloseButton");
      EXPECT_EQ(Toast(), "") << "once is enough";
    }
    // With the trouble over, only the push setting is touched, yet this save must also write the
    // music and sound choices that failed before.
    OpenSettings();
    Tap("SettingUI::OnPushOnButton");
    Tap("SettingUI::OnCloseButton");
    EXPECT_EQ(Toast(), "");

    // A restart shows that the choices come from disk and not from memory.
    RestartAndLogIn();
    EXPECT_FALSE(MusicPlays()) << "the next save that works keeps all that was chosen";
    OpenSettings();
    EXPECT_TRUE(IsShown("musicOffButton_") && IsShown("soundOffButton_") && IsShown("pushOffButton_"));
    // Turns all three on again, as a test may call this method twice and the taps above need the
    // "on" buttons.
    Tap("SettingUI::OnBgmOff");
    Tap("SettingUI::OnSoundOff");
    Tap("SettingUI::OnPushOffButton");
    Tap("SettingUI::OnCloseButton");
  }
};

TEST_F(SavingTrouble, AFullDiskIsToldOfOnceAndPlayGoesOnAsBefore) {
  PlayThrough([] { return std::make_shared<Testing::FullDisk>(); }, TipMsgUI::kFullStorageText);
  // By here the first kind of trouble has been played through; a skip leaves out just the second,
  // which depends on the machine.
  if (!Testing::FullFileSystem::IsPossible()) GTEST_SKIP() << Testing::kCannotFill;
  PlayThrough([this] { return std::make_shared<Testing::FullFileSystem>(DataDir()); }, TipMsgUI::kFullStorageText);
}

TEST_F(SavingTrouble, AFolderThatCannotBeWrittenIsToldOfOnceAndPlayGoesOnAsBefore) {
  if (!Testing::ReadOnlyFolder::IsPossible()) GTEST_SKIP() << Testing::kCannotMount;
  PlayThrough([this] { return std::make_shared<Testing::ReadOnlyFolder>(DataDir()); }, TipMsgUI::kReadOnlyStorageText);
}

TEST_F(SavingTrouble, ADamagedFileIsSetAsideAndToldOfAndTheRestIsKept) {
  const std::string userId = StoredAccount::UserId();
  // The account's own progress file, named after it.
  const std::string progress = DataMgr::Instance().achieveFile_.substr(1);
  WriteFile(DataDir() / progress, "garbled");
  RestartAndLogIn();
  EXPECT_EQ(StoredAccount::UserId(), userId);
  EXPECT_EQ(Toast(), LocalText(TipMsgUI::kDamagedFileText)) << "shown again in the lobby, as the title was brief";
  // The garbled bytes are kept under a new name, while a fresh file takes the old one.
  EXPECT_EQ(ReadFile(DataDir() / (progress + ".damaged")), "garbled");
  ASSERT_TRUE(fs::exists(DataDir() / progress)) << "made anew from the missions";

  const std::string settings = ReadFile(DataDir() / "settings.json");
  // Cut within its first member, so that no member is whole: one cut later keeps what came before.
  const std::string cutShort = settings.substr(0, settings.find(':'));
  WriteFile(DataDir() / "settings.json", cutShort);
  Restart();
  SkipToTitle();
  TickUntil([] { return Toast() == LocalText(TipMsgUI::kDamagedFileText); });
  EXPECT_EQ(ReadFile(DataDir() / "settings.json.damaged"), cutShort);
  // Damage to the settings must not cost the player the progress file.
  EXPECT_TRUE(fs::exists(DataDir() / progress));
  TickUntil([] { return CanTap("TitleUI::OnGuestButton"); });
}

}  // namespace
}  // namespace Vask
