/*
 * Shows one of two prepared texts, chosen by the game's current language.
 */
#include "title/settings/ContractViewUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ContractViewUI::Bind(Binder& layout) {
  layout.Field("koreaText_", koreaText_);
  layout.Field("englishText_", englishText_);
  layout.Tap("OnCloseButton", &ContractViewUI::OnCloseButton);
}

void ContractViewUI::ShowUI() {
  SetOpen(true);
  // Read at each opening, so a language changed in between counts; any language but Korean gets
  // the English text.
  const bool korean = DataMgr::Instance().currentLanguage_g == LanguageType::Korean;
  koreaText_->SetActive(korean);
  englishText_->SetActive(!korean);
}

void ContractViewUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
