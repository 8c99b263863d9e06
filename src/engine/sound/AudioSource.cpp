/*
 * Hands a component's sounds to Speakers and itself keeps only the looping clip's name and the
 * volume.
 */
#include "engine/sound/AudioSource.h"

#include "engine/device/Speakers.h"
#include "engine/layout/Binder.h"

namespace Engine {

AudioSource::~AudioSource() {
  // The service may already be gone when this component is destroyed.
  if (Speakers::Exists()) Speakers::Instance().Stop(*this);
}

std::optional<float> AudioSource::ClipLength(std::string_view clip) { return Speakers::Instance().ClipLength(clip); }

void AudioSource::Bind(Binder& layout) {
  if (float volume = 0; layout.Property("volume", volume)) SetVolume(volume);
}

void AudioSource::PlayOneShot(std::string_view clip) {
  if (ClipLength(clip)) Speakers::Instance().Play(*this, clip, false);
}

void AudioSource::PlayLoop(std::string_view clip) {
  if (!ClipLength(clip)) return;
  // Not this class's own Stop, which clears loopingClip_: `clip` may be a view of that very
  // string.
  Speakers::Instance().Stop(*this);
  loopingClip_ = clip;
  Speakers::Instance().Play(*this, loopingClip_, true);
}

void AudioSource::Stop() {
  loopingClip_.clear();
  Speakers::Instance().Stop(*this);
}

void AudioSource::SetVolume(float volume) {
  // A volume of 1.5 is kept as 1.
  volume_ = Clamp01(volume);
  Speakers::Instance().ApplyVolume(*this);
}

}  // namespace Engine
