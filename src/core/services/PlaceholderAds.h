#pragma once

#include "core/services/AdService.h"

namespace Engine {
class ProgressBar;
}

namespace Vask {

/// The advertising service of this build: a plain screen that rewards after three seconds, unless it is closed first.
class PlaceholderAds : public AdService {
 public:
  static constexpr float kSeconds = 3;

  void Initialize(std::string_view, std::string_view) override { initialized.Raise(); }
  void Load(std::string_view unitId) override;
  bool IsReady(std::string_view) const override { return isLoaded_; }
  void Show(std::string_view unitId) override;

  void Bind(Binder& layout) override;
  void OnFrame() override;

 private:
  void OnCloseButton();
  void ShowTime();

  Ref<ProgressBar> timeBar_;
  Ref<Text> secondsText_;
  float shownSeconds_ = 0;
  bool isLoaded_ = false;
};

}  // namespace Vask
