#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/Singleton.h"

namespace Vask {

/// The rows of the sound table that many screens play.
namespace Sounds {
inline constexpr int kButton = 1;
inline constexpr int kTab = 2;
inline constexpr int kMarch = 20009;
inline constexpr int kLobbyMusic = 100001;
inline constexpr int kBattleMusic = 100002;
}  // namespace Sounds

/// The one player of effect sounds and music, by id of the sound table. An id without a row or clip plays nothing.
class SoundControl : public Singleton<SoundControl> {
 public:
  /// Nothing while four copies of it are playing.
  void PlaySound(int soundId);
  int GetPlaySoundCnt(int soundId) const;
  void StopSound();

  /// Loops it from its beginning.
  void PlayBGM(int bgmId);
  void FadeOffBgm();
  void SetBgmVolume(float volume);
  void StopBgm();
  const AudioSource& Music() const { return *audioBgmSource; }

  void OnCreate() override;
  /// Ages the playing sounds, in every scene: no screen needs to.
  void OnFixedStep() override { UpdateSound(kTickSeconds); }

 private:
  struct SoundPlayingInfo {
    int soundId_ = 0;
    float playTime_ = 0;  ///< seconds left
  };

  void UpdateSound(float deltaTime);

  Ref<AudioSource> audioSoundSource;
  Ref<AudioSource> audioBgmSource;
  std::vector<SoundPlayingInfo> playingSoundList_;
};

/// Short for `SoundControl::Instance().PlaySound(soundId)`.
void PlaySound(int soundId);

}  // namespace Vask
