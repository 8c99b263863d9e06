/*
 * Shows a tip and a progress bar while the next scene loads held back, then lets it take over.
 * `GoTo` leaves the scene's name in `DataMgr` before it loads this scene; `OnStart` starts the
 * routine that reads the name, eases the bar and allows the activation last.
 */
#include "core/boot/LoadingScene.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "engine/base/Random.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Scenes.h"

namespace Vask {

void LoadingScene::GoTo(std::string_view scene) {
  DataMgr::Instance().nextScene_g = scene;
  Scenes::Instance().Load("SceneLoading");
}

void LoadingScene::Bind(Binder& layout) {
  layout.Field("tipText_", tipText_);
  layout.Field("loadingText_", loadingText_);
  layout.Field("progressBar", progressBar);
}

void LoadingScene::OnStart() {
  constexpr int kTipCount = 15;
  tipText_->SetText(LocalText(DataMgr::TEXT_TIP_1 + Random::Game().Range(0, kTipCount)));
  ShowProgress(0);
  StartRoutine(LoadScene());
}

Routine LoadingScene::LoadScene() {
  co_await NextFrame();
  Scenes& scenes = Scenes::Instance();
  scenes.LoadHeldBack(DataMgr::Instance().nextScene_g);

  // The bar closes in on its goal ever faster, and is there when `t` reaches 1.
  float fill = 0;
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += kTickSeconds;
    const float progress = scenes.Progress();
    const bool ready = progress >= Scenes::kReadyProgress;
    fill = Lerp(fill, ready ? 1 : progress, t);
    ShowProgress(fill);
    // While the scene is not ready, reaching the reported progress restarts `t`; otherwise `t`
    // would get to 1 and the scene would be activated too early.
    if (!ready && fill >= progress) t = 0;
  }
  scenes.AllowActivation();
}

void LoadingScene::ShowProgress(float fill) {
  progressBar->SetValue(fill);
  loadingText_->SetText(fmt::format("{:.1f}%", fill * 100));
}

}  // namespace Vask
