/*
 * Draws the occupy map from the kill counts in DataMgr. UpdateOccupyNation turns the kills into
 * one owner for each region, and UpdateUI colours the map, sets the flags and counts the regions
 * of each nation from those owners. The owners are shared state, so new kills show on the map only
 * after both have run, in that order.
 */
#include "lobby/nation/NationOccupyUI.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/nation/NationStateUI.h"

namespace Vask {
namespace {

// Indexed by nation, so the order has to match the values of NationType.
constexpr std::array<Color, NationType::MAX> kMapColors{Color::FromHex(0x0077ff), Color::FromHex(0x1ace00),
                                                        Color::FromHex(0xfe0202), Color::FromHex(0xadb6ca),
                                                        Color::FromHex(0x39363e)};

NationOccupyInfo& Info() { return DataMgr::Instance().nationOccupyInfo_g; }

}  // namespace

void NationOccupyUI::Bind(Binder& layout) {
  NationModeUI::Bind(layout);
  layout.Field("stateUI_", stateUI_);
  layout.Field("regionStateTexts_", regionStateTexts_);
  layout.Field("nationFlagIcons_", nationFlagIcons_);
  layout.Field("stateMapImgs_", stateMapImgs_);
  layout.Field("dontEnterImgs_", dontEnterImgs_);
  layout.Field("statusTexts_", statusTexts_);
  layout.Field("statusColors_", statusColors_);
  layout.Tap("OnRegionButton", &NationOccupyUI::OnRegionButton);
  layout.Tap("OnOccupyStateButton", &NationOccupyUI::OnOccupyStateButton);
}

void NationOccupyUI::ShowRegions() {
  UpdateOccupyNation();
  UpdateUI();
}

void NationOccupyUI::UpdateOccupyNation() {
  for (int region = 0; region < OccupyRegion::MAX; ++region) {
    NationKills kills{};
    // The table is indexed by nation first, so one region's kills are gathered across its rows
    // before TopKillNation can compare them.
    for (int nation = 0; nation < NationType::MAX; ++nation) kills[nation] = Info().killsRegionStates_[nation][region];
    Info().occupyNations_[region] = TopKillNation(kills);
  }
}

void NationOccupyUI::UpdateUI() {
  for (int region = 0; region < OccupyRegion::MAX; ++region) {
    const int owner = Info().occupyNations_[region];
    // A region without kills has kNoNation, -1, as its owner, which must not index kMapColors.
    // Such a region is drawn white and without a flag.
    const bool isHeld = IsNation(owner);
    dontEnterImgs_[region]->SetActive(!Info().isOpen_[region]);
    regionStateTexts_[region]->SetTextId(DataMgr::TEXT_REGION_STATE_1 + region);
    nationFlagIcons_[region]->SetActive(isHeld);
    if (isHeld) nationFlagIcons_[region]->SetPicture(PicturePaths::NationEmblem(owner));
    stateMapImgs_[region]->SetColor(isHeld ? kMapColors[owner] : kWhite);
  }
  for (int nation = 0; nation < NationType::MAX; ++nation) {
    // Unheld regions match no nation, so the counts can add up to less than fourteen: with three
    // regions unheld they add up to 11.
    statusTexts_[nation]->SetText(std::to_string(std::ranges::count(Info().occupyNations_, nation)));
    statusColors_[nation]->SetColor(kMapColors[nation]);
  }
}

void NationOccupyUI::OnRegionButton(int index) {
  // A closed region ignores the tap without a sound. at() throws for an index outside the map.
  if (Info().isOpen_.at(index)) ChooseRegion(index);
}

void NationOccupyUI::OnOccupyStateButton() {
  PlaySound(Sounds::kButton);
  stateUI_->ShowUI();
}

}  // namespace Vask
