/*
 * Reads the start-up assets and the tables into `DataMgr`, and delivers bundles file by file.
 * `OnStart` raises `bootstrapped_` only after `Bootstrap` has returned, so a throw leaves the
 * subscribers uncalled. A delivery is a routine that reports through `downProgress_`, and a new
 * request stops the one before it.
 */
#include "core/boot/AssetManager.h"

#include "core/DataMgr.h"
#include "core/TableLoader.h"
#include "core/tables/TableReading.h"
#include "engine/base/Log.h"
#include "engine/device/Assets.h"

namespace Vask {

void AssetManager::Bootstrap() {
  MorvixSystemInfo systemInfo = LoadSystemInfo(Assets::Instance().Root());
  BattleInfo battleInfo = LoadBattleInfo(Assets::Instance().Root());
  TableLoader::LoadData();
  // Published only after the loads above have returned; moving this up would leave the new system
  // info in place when a later load throws.
  DataMgr::Instance().SetSystemInfo(std::move(systemInfo));
  DataMgr::Instance().battleInfo_g = std::move(battleInfo);
}

void AssetManager::OnStart() {
  Bootstrap();
  bootstrapped_.Raise();
}

void AssetManager::LoadData() {
  CallLater(0, [this] {
    DataMgr::Instance().SetSystemInfo(LoadSystemInfo(Assets::Instance().Root()));
    bJsonLoad_[0] = true;
    DataMgr::Instance().battleInfo_g = LoadBattleInfo(Assets::Instance().Root());
    bJsonLoad_[1] = true;
  });
}

void AssetManager::DownloadTable(const std::string& bundleName) {
  StopRoutine(downHandle);
  downHandle = StartRoutine(Download(bundleName));
}

Routine AssetManager::Download(std::string bundleName) {
  downProgress_ = 0;
  if (!deliveredBundles_.contains(bundleName)) {
    const std::vector<std::string> files = Assets::Instance().List(bundleName);
    for (size_t done = 0; done < files.size(); ++done) {
      downProgress_ = static_cast<float>(done) / static_cast<float>(files.size());
      co_await NextFrame();
      // Leaving here skips the insert, so the next request reads the bundle again from its first
      // file.
      if (!Assets::Instance().Read(files[done])) co_return Log::Warning("{} cannot be delivered", files[done]);
    }
    deliveredBundles_.insert(bundleName);
  }
  downProgress_ = 1;
  Log::Debug("DownloadTable");
}

void AssetManager::BundleDelete(const std::string& bundleName) { deliveredBundles_.erase(bundleName); }

Routine AssetManager::CoDownloadProgress() {
  while (true) {
    Log::Debug("download : {}", downProgress_);
    co_await NextFrame();
  }
}

}  // namespace Vask
