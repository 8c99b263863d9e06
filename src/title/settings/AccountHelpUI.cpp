/*
 * Fills a short list of help lines each time ShowUI is called, whether it opens or closes the
 * screen.
 */
#include "title/settings/AccountHelpUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void AccountHelpUI::Bind(Binder& layout) {
  layout.Field("descText_", descText_);
  layout.Tap("OnCloseButton", &AccountHelpUI::OnCloseButton);
}

void AccountHelpUI::ShowUI(bool bShow) {
  SetOpen(bShow);
  // The lines take consecutive text ids, counted up from TEXT_ACCOUNT_INFO_DESC1.
  int textId = DataMgr::TEXT_ACCOUNT_INFO_DESC1;
  for (const Ref<Text>& line : descText_) line->SetText("- " + LocalText(textId++));
}

void AccountHelpUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
