/*
 * Runs the mixer through SDL's dummy driver and reads SDL_mixer's own channel counters to see what
 * AudioSource calls really did. The fixture supplies one playable clip and one broken one, and
 * Open picks the driver by environment variable, so it has to be set before the speakers are made.
 */
#include <cstdlib>

#include <SDL2/SDL_mixer.h>

#include "engine/sound/AudioSource.h"
#include "platform/sound/MixerSpeakers.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Engine::AudioSource;
using namespace std::literals;

constexpr int kAllChannels = -1;

class Sound : public Testing::EngineTest {
 protected:
  Sound() {
    // 65,536 samples of 8-bit mono at 8,192 Hz.
    AddAsset("Long.wav", "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\1\0"s +
                             std::string(65536, '\x80'));
    // Only the RIFF tag, so there is no length to read and the clip must answer like a missing
    // one.
    AddAsset("Damaged.wav", "RIFF");
  }

  static std::unique_ptr<Engine::Speakers> Open(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return MixerSpeakers::OpenOrSilent();
  }
};

TEST_F(Sound, ClipsAreAsLongWithoutADeviceAsWithOne) {
  for (const char* driver : {"dummy", "absent"}) {
    const auto speakers = Open(driver);
    EXPECT_EQ(dynamic_cast<MixerSpeakers*>(speakers.get()) != nullptr, driver == "dummy"sv);
    EXPECT_EQ(AudioSource::ClipLength("Long"), 8.0f);
    EXPECT_EQ(AudioSource::ClipLength("Damaged"), std::nullopt);
    EXPECT_EQ(AudioSource::ClipLength("Missing"), std::nullopt);
  }
}

TEST_F(Sound, MusicOutlastsABurstOfEffectsAndEndsWithItsSource) {
  const auto speakers = Open("dummy");
  auto& effects = Root().AddChild("Effects").Add<AudioSource>();
  auto& music = *Build(R"(<AudioSource volume="0.5"/>)").Get<AudioSource>();

  for (int i = 0; i < 100; ++i) effects.PlayOneShot("Long");
  // Neither repeating the clip nor naming a missing one may stop the loop or add a second channel.
  for (const char* clip : {"Long", "Long", "Missing"}) music.PlayLoop(clip);
  EXPECT_GT(Mix_Playing(kAllChannels), 10);
  effects.Stop();
  EXPECT_EQ(Mix_Playing(kAllChannels), 1);
  // A volume of -1 asks without changing anything; half of 128 is 64.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  music.SetVolume(0);
  EXPECT_EQ(Mix_Volume(0, -1), 0);

  Engine::Runtime::Instance().SetPaused(true);
  EXPECT_EQ(Mix_Paused(0), 1);
  Engine::Runtime::Instance().SetPaused(false);
  music.GetNode().Destroy();
  Tick();
  EXPECT_EQ(Mix_Playing(kAllChannels), 0);
}

}  // namespace
}  // namespace Platform
