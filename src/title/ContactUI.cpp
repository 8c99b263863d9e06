/*
 * Mirrors the answers that its caller passes in onto two toggles and the start button, and keeps
 * no copy of them.
 */
#include "title/ContactUI.h"

#include "core/SoundControl.h"
#include "engine/controls/Button.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ContactUI::Bind(Binder& layout) {
  layout.Field("agreeToggles_", agreeToggles_);
  layout.Field("closeButton_", closeButton_);
  layout.Field("startButton_", startButton_);
  layout.Tap("OnCloseButton", &ContactUI::OnCloseButton);
}

void ContactUI::ShowUI() {
  SetActive(true);
  closeButton_->SetActive(false);
}

void ContactUI::ShowAgreements(bool terms, bool privacy) {
  // The order in the layout matters: box 0 is for the terms and box 1 for privacy.
  agreeToggles_[0]->SetOn(terms);
  agreeToggles_[1]->SetOn(privacy);
  startButton_->SetActive(terms && privacy);
}

void ContactUI::OnCloseButton() {
  SetActive(false);
  PlaySound(Sounds::kButton);
}

}  // namespace Vask
