#pragma once

#include <array>
#include <set>
#include <string>

#include "core/Prelude.h"

namespace Vask {

/// Brings the start-up assets and the tables into the shared state, each time the title scene starts.
class AssetManager : public Component, public SceneInstance<AssetManager> {
 public:
  /// The bootstrap itself. Throws `TableError`, with nothing published, for a missing or malformed asset.
  static void Bootstrap();

  /// Everything is loaded. The title screen subscribes its `Init` in `OnCreate`.
  Event<> bootstrapped_;

  void OnStart() override;

  /// Reads the two start-up assets on a later tick, and sets `bJsonLoad_` for each.
  void LoadData();
  std::array<bool, 2> bJsonLoad_{};

  /// Assets that are delivered separately: a bundle is a folder of the local assets, fetched a file to a frame.
  void DownloadTable(const std::string& bundleName);
  void BundleDelete(const std::string& bundleName);
  float DownloadProgress() const { return downProgress_; }
  /// Logs the completed fraction of the download each frame, until it is stopped.
  Routine CoDownloadProgress();

 private:
  Routine Download(std::string bundleName);

  RoutineId downHandle = RoutineId::None;
  float downProgress_ = 0;
  std::set<std::string> deliveredBundles_;
};

}  // namespace Vask
