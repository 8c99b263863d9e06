/*
 * Reads and writes both volumes under the same two settings keys, so that `Load` restores what
 * `Save` stored.
 */
#include "core/records/OptionInfo.h"

#include <algorithm>

#include "engine/base/Settings.h"

namespace Vask {
namespace {

constexpr std::string_view kBgmKey = "OptionBgm";
constexpr std::string_view kSoundKey = "OptionSound";

float StoredVolume(std::string_view key) {
  // The clamp keeps the range whatever is stored: 1.7 becomes 1 and -0.2 becomes 0.
  return std::clamp(Engine::Settings::Instance().GetFloat(key, 1), 0.0f, 1.0f);
}

}  // namespace

void OptionInfo::Load() {
  bgmVolume = StoredVolume(kBgmKey);
  soundVolume = StoredVolume(kSoundKey);
}

void OptionInfo::Save() const {
  Engine::Settings::Instance().SetFloat(kBgmKey, bgmVolume);
  Engine::Settings::Instance().SetFloat(kSoundKey, soundVolume);
}

}  // namespace Vask
