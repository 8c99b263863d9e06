/*
 * Fills the lobby's view of the uprisings: which nation leads each, that nation's share of the
 * kills, and a cover over those that are not open. The figures are read from the shared
 * NationSuppressInfo in DataMgr whenever UpdateSuppressSlot runs, so this class keeps no copy of
 * them. Its two plain button handlers open other screens.
 */
#include "lobby/nation/NationSuppressUI.h"

#include <algorithm>

#include "cards/SpecialGeneralUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/nation/NationStateUI.h"

namespace Vask {
namespace {

const NationSuppressInfo& Info() { return DataMgr::Instance().nationSuppressInfo_g; }

// An uprising without kills gets a share of 0 instead of a division by zero, and a negative share
// is raised to 0. With 30 of 120 kills, the number formatted is 25.
std::string ShareText(std::int64_t kills, std::int64_t total) {
  const float percent = total != 0 ? static_cast<float>(kills) / static_cast<float>(total) * 100 : 0;
  return FormatDecimal(std::max(0.0f, percent), 1, 2) + "%";
}

}  // namespace

void NationSuppressUI::Bind(Binder& layout) {
  NationModeUI::Bind(layout);
  layout.Field("nationSuppressStateUI_", nationSuppressStateUI_);
  layout.Field("specialGeneralUI_", specialGeneralUI_);
  layout.Field("killRateTexts_", killRateTexts_);
  layout.Field("nationFlags_", nationFlags_);
  layout.Field("lockSlot_", lockSlot_);
  layout.Tap("OnStartSuppressButton", &NationSuppressUI::OnStartSuppressButton);
  layout.Tap("OnSuppressStateButton", &NationSuppressUI::OnSuppressStateButton);
  layout.Tap("OnSpecialGeneralButton", &NationSuppressUI::OnSpecialGeneralButton);
}

int NationSuppressUI::GetTopKillNation(int region) { return TopKillNation(Info().regionKillCntByNation_.at(region)); }

void NationSuppressUI::UpdateSuppressSlot() {
  for (int type = 0; type < SuppressRegion::MAX; ++type) {
    const NationKills& kills = Info().regionKillCntByNation_[type];
    const int top = GetTopKillNation(type);
    // When IsNation rejects top, it is used neither as an index into kills nor to pick an emblem:
    // the flag is hidden and the share is worked out from 0 kills.
    const bool isLed = IsNation(top);
    lockSlot_[type]->SetActive(!Info().isOpen_[type]);
    nationFlags_[type]->SetActive(isLed);
    if (isLed) nationFlags_[type]->SetPicture(PicturePaths::NationEmblem(top));
    killRateTexts_[type]->SetText(ShareText(isLed ? kills[top] : 0, TotalKills(kills)));
  }
}

void NationSuppressUI::OnSuppressStateButton() {
  PlaySound(Sounds::kButton);
  nationSuppressStateUI_->ShowUI();
}

void NationSuppressUI::OnSpecialGeneralButton() {
  PlaySound(Sounds::kButton);
  specialGeneralUI_->ShowUI();
}

}  // namespace Vask
