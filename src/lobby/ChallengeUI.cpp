/*
 * Shows the stamina of the two nation modes and sends a tap on the menu either to a mode's screen
 * or to a toast.
 */
#include "lobby/ChallengeUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"

namespace Vask {

void ChallengeUI::Bind(Binder& layout) {
  layout.Field("nationOccupyUI_", nationOccupyUI_);
  layout.Field("nationSuppressUI_", nationSuppressUI_);
  layout.Field("nationOccupyStaminaText_", nationOccupyStaminaText_);
  layout.Field("nationSuppressStaminaText_", nationSuppressStaminaText_);
  layout.Tap("OnMenuButton", &ChallengeUI::OnMenuButton);
}

void ChallengeUI::UpdateStamina() {
  nationOccupyStaminaText_->SetText(NationMode::Occupy().StaminaText());
  nationSuppressStaminaText_->SetText(NationMode::Suppress().StaminaText());
}

void ChallengeUI::OnMenuButton(Entry index) {
  PlaySound(Sounds::kButton);
  if (index == Entry::Occupy) nationOccupyUI_->ShowUI();
  if (index == Entry::Suppress) nationSuppressUI_->ShowUI();
  // The enum names the first announced entry alone, as value 2. A higher value, such as 4, matches
  // neither mode above and ends here as well.
  if (index >= Entry::FirstAnnounced) ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

}  // namespace Vask
