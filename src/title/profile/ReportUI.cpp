/*
 * Keeps at most one reason toggle on by remembering the last one ticked, and clears them all
 * whenever the form opens.
 */
#include "title/profile/ReportUI.h"

#include "core/SoundControl.h"
#include "engine/controls/Button.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ReportUI::Bind(Binder& layout) {
  layout.Field("listToggles_", listToggles_);
  layout.Tap("OnToggleChanged", &ReportUI::OnToggleChanged);
  layout.Tap("OnCloseButton", &ReportUI::OnCloseButton);
}

void ReportUI::ShowUI() {
  SetOpen(true);
  for (const Ref<Toggle>& toggle : listToggles_) toggle->SetOn(false);
  prevSlot_ = kNoReason;
}

void ReportUI::OnToggleChanged(int reason) {
  // With 1 ticked, a tap on 3 turns 1 off and stores 3; a second tap on 3 just forgets it.
  if (reason == prevSlot_) {
    prevSlot_ = kNoReason;
    return;
  }
  PlaySound(Sounds::kButton);
  if (prevSlot_ != kNoReason) listToggles_.at(prevSlot_)->SetOn(false);
  prevSlot_ = reason;
}

void ReportUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
