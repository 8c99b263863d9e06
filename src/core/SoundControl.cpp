/*
 * Plays effects through one audio source and music through another, both on the singleton's own
 * node. `PlaySound` checks the volume, the number of copies, the row and the clip, then lists the
 * clip's length. `UpdateSound` counts that length down, which makes room for another copy. A music
 * fade is a tween on the node, so `PlayBGM` and `FadeOffBgm` first cancel what runs there.
 */
#include "core/SoundControl.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/SoundMgr.h"
#include "engine/motion/Tween.h"
#include "engine/sound/AudioSource.h"

namespace Vask {
namespace {

constexpr int kMostCopies = 4;
constexpr float kMusicFadeSeconds = 0.5f;

}  // namespace

void SoundControl::OnCreate() {
  Singleton::OnCreate();
  if (IsDestroyed()) return;
  audioSoundSource = &GetNode().Add<AudioSource>();
  audioBgmSource = &GetNode().Add<AudioSource>();
}

void SoundControl::PlaySound(int soundId) {
  const float volume = DataMgr::Instance().optionInfo_g.soundVolume;
  if (volume <= 0 || GetPlaySoundCnt(soundId) >= kMostCopies) return;
  const SoundInfo* info = SoundMgr::Instance().GetSoundInfo(soundId);
  if (info == nullptr) return;
  audioSoundSource->SetVolume(volume);
  if (const auto length = AudioSource::ClipLength(info->resourceName)) {
    audioSoundSource->PlayOneShot(info->resourceName);
    playingSoundList_.push_back({soundId, *length});
  }
}

int SoundControl::GetPlaySoundCnt(int soundId) const {
  return static_cast<int>(std::ranges::count(playingSoundList_, soundId, &SoundPlayingInfo::soundId_));
}

void SoundControl::UpdateSound(float deltaTime) {
  for (auto playing = playingSoundList_.begin(); playing != playingSoundList_.end(); ++playing) {
    playing->playTime_ -= deltaTime;
    if (playing->playTime_ <= 0) {
      // `erase` invalidates the iterator, so the loop must end here. At most one entry leaves the
      // list per step, and those behind it age again at the next.
      playingSoundList_.erase(playing);
      return;
    }
  }
}

void SoundControl::StopSound() { audioSoundSource->Stop(); }

void SoundControl::PlayBGM(int bgmId) {
  // A fade still running would go on lowering the volume that is set below. It ends even when the
  // id turns out to have no row.
  GetNode().CancelTweens();
  const SoundInfo* info = SoundMgr::Instance().GetSoundInfo(bgmId);
  if (info == nullptr || !AudioSource::ClipLength(info->resourceName)) return;
  SetBgmVolume(DataMgr::Instance().optionInfo_g.bgmVolume);
  audioBgmSource->PlayLoop(info->resourceName);
}

void SoundControl::FadeOffBgm() {
  GetNode().CancelTweens();
  Animate().Value(audioBgmSource->Volume(), 0, kMusicFadeSeconds, Ease::InQuad,
                  [this](float volume) { SetBgmVolume(volume); });
}

void SoundControl::SetBgmVolume(float volume) { audioBgmSource->SetVolume(volume); }

void SoundControl::StopBgm() { audioBgmSource->Stop(); }

void PlaySound(int soundId) { SoundControl::Instance().PlaySound(soundId); }

}  // namespace Vask
