#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Engine {
class ProgressBar;
}

namespace Vask {

/// The loading scene's screen: a tip, and a bar that fills before the scene `DataMgr::nextScene_g` takes over.
class LoadingScene : public Component {
 public:
  /// Changes to a scene by way of the loading scene.
  static void GoTo(std::string_view scene);

  void Bind(Binder& layout) override;
  void OnStart() override;

 private:
  Routine LoadScene();
  void ShowProgress(float fill);

  Ref<Text> tipText_;
  Ref<Text> loadingText_;
  Ref<ProgressBar> progressBar;
};

}  // namespace Vask
