/*
 * Runs a three-second countdown screen in place of an advertisement: one load allows one showing,
 * frames advance the time, and closing early, by button or back, gives no reward.
 */
#include "core/services/PlaceholderAds.h"

#include <utility>

#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"

namespace Vask {

void PlaceholderAds::Bind(Binder& layout) {
  layout.Field("timeBar_", timeBar_);
  layout.Field("secondsText_", secondsText_);
  layout.Tap("OnCloseButton", &PlaceholderAds::OnCloseButton);
}

void PlaceholderAds::Load(std::string_view) {
  isLoaded_ = true;
  loaded.Raise();
}

void PlaceholderAds::Show(std::string_view) {
  // Clears the flag as it reads it, so a second showing needs another Load.
  if (!std::exchange(isLoaded_, false)) return displayFailed.Raise();
  shownSeconds_ = 0;
  SetActive(true);
  ShowTime();
  displayed.Raise();
}

void PlaceholderAds::OnFrame() {
  if (Input::TakeBack()) return OnCloseButton();
  shownSeconds_ += kTickSeconds;
  ShowTime();
  if (shownSeconds_ < kSeconds) return;
  // Listeners get hidden before rewardReceived.
  OnCloseButton();
  rewardReceived.Raise(1, "placeholder");
}

void PlaceholderAds::ShowTime() {
  timeBar_->SetValue(shownSeconds_ / kSeconds);
  // Rounds up: 0.5 seconds in, 2.5 remain and the text says 3.
  secondsText_->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - shownSeconds_))));
}

void PlaceholderAds::OnCloseButton() {
  SetActive(false);
  hidden.Raise();
}

}  // namespace Vask
