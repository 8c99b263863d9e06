#pragma once

#include <filesystem>
#include <optional>

#include "platform/Clocks.h"
#include "platform/CryptoHashing.h"
#include "platform/SdlFonts.h"
#include "platform/SdlGraphics.h"
#include "platform/Systems.h"
#include "platform/files/FolderAssets.h"
#include "platform/files/FolderStorage.h"
#include "platform/net/AsioSockets.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/sound/SilentSpeakers.h"

namespace Platform {

/// The devices that are the same with a window and without one.
struct CommonDevices {
  CommonDevices(const std::filesystem::path& assetDir, const std::filesystem::path& dataDir)
      : assets(assetDir), storage(dataDir) {}

  FolderAssets assets;
  FolderStorage storage;
  CurlHttpClient http;
  AsioSockets sockets;
  SdlFonts fonts;
  CryptoHashing hashing;
};

/// All that the engine needs to run without window or sound, with time in the caller's hands.
class HeadlessDevices : public CommonDevices {
 public:
  /// With a `start` the wall clock begins there and moves with the ticks; otherwise it is the machine's.
  HeadlessDevices(const std::filesystem::path& assetDir, const std::filesystem::path& dataDir,
                  std::optional<Engine::WallClock::Instant> start);

  /// Waits for the transfers and connects under way, so that the coming tick delivers them, and moves the clock on.
  void PrepareTick();
  /// Throws when the wall clock is the machine's.
  ManualClock& Clock() { return manualClock_.value(); }

  HeadlessSystem system;
  SilentSpeakers speakers;
  SdlGraphics graphics;

 private:
  std::optional<ManualClock> manualClock_;
  std::optional<SystemClock> systemClock_;
};

}  // namespace Platform
