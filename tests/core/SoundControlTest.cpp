/*
 * Checks the limits on sound effects and the fading of music by counting what reached the test
 * speakers and reading the player's volume. SoundControl keeps its state across scenes, so the
 * first test changes scene while copies are still counted.
 */
#include "core/FrameTest.h"
#include "core/SoundControl.h"
#include "core/SoundMgr.h"
#include "engine/sound/AudioSource.h"

namespace Vask {
namespace {

using SoundPlayer = Testing::FrameTest;

TEST_F(SoundPlayer, AFifthCopyWaitsUntilOneHasAgedOutInAnyScene) {
  const std::string clip = SoundMgr::Instance().GetSoundInfo(Sounds::kButton)->resourceName;
  for (int i = 0; i < 5; ++i) PlaySound(Sounds::kButton);
  PlaySound(-1);
  EXPECT_EQ(Devices().speakers.TimesPlayed(clip), 4);

  EnterScene();
  TickUntil([] { return SoundControl::Instance().GetPlaySoundCnt(Sounds::kButton) < 4; });
  // The four copies started together, yet the count passes through 3, so they are let go one at a
  // time.
  EXPECT_EQ(SoundControl::Instance().GetPlaySoundCnt(Sounds::kButton), 3);
  Data().optionInfo_g.soundVolume = 0;
  PlaySound(Sounds::kButton);
  EXPECT_EQ(Devices().speakers.TimesPlayed(clip), 4);
  Data().optionInfo_g.soundVolume = 1;
  // Had the muted try been counted, the count would be back at 4 and this one refused.
  PlaySound(Sounds::kButton);
  EXPECT_EQ(Devices().speakers.TimesPlayed(clip), 5);
}

TEST_F(SoundPlayer, MusicFadesFromItsOwnVolumeUntilTheNextPieceStarts) {
  SoundControl& player = SoundControl::Instance();
  Data().optionInfo_g.bgmVolume = 0.4f;
  player.PlayBGM(Sounds::kBattleMusic);
  player.FadeOffBgm();
  Tick(15);
  // A quarter of the starting 0.4 is gone after 15 ticks.
  EXPECT_NEAR(player.Music().Volume(), 0.3f, 0.02f);

  player.PlayBGM(Sounds::kLobbyMusic);
  // A number without a sound leaves the current piece playing.
  player.PlayBGM(-1);
  Tick(30);
  EXPECT_EQ(player.Music().Volume(), 0.4f);
  EXPECT_EQ(player.Music().LoopingClip(), SoundMgr::Instance().GetSoundInfo(Sounds::kLobbyMusic)->resourceName);
}

}  // namespace
}  // namespace Vask
