#pragma once

namespace Vask {

/// The two volumes, each from 0 to 1.
struct OptionInfo {
  /// From and to the stored settings.
  void Load();
  void Save() const;

  float bgmVolume = 1;
  float soundVolume = 1;
};

}  // namespace Vask
