/*
 * Fills one cell of the general stage list and reports taps on it. The list reuses its cells, so
 * SetStageGeneralSlot has to replace everything that the previous stage left behind, and the list
 * subscribes to the tap event again after each call.
 */
#include "lobby/general/StageGeneralSlotItemControl.h"

#include "cards/views/CardDeckSmallSlotControl.h"
#include "core/DataMgr.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void StageGeneralSlotItemControl::Bind(Binder& layout) {
  layout.Field("details_", details_);
  layout.Field("cardDeckControl_", cardDeckControl_);
  layout.Field("nameText_", nameText_);
  layout.Field("playCntText_", playCntText_);
  layout.Field("starImgs_", starImgs_);
  layout.Field("selectedIcon_", selectedIcon_);
  layout.Tap("OnSlotButton", &StageGeneralSlotItemControl::OnSlotButton);
}

void StageGeneralSlotItemControl::SetStageGeneralSlot(const StageGeneralEntity* stageInfo, int selectedGeneralId) {
  stageInfo_ = stageInfo;
  // Without this a reused cell would keep its earlier subscriptions, and one tap would start the
  // stage several times.
  CallbackSelectedSlot.Clear();
  selectedIcon_->SetActive(stageInfo != nullptr && stageInfo->LeadGeneralId == selectedGeneralId);
  const GeneralEntity* general =
      stageInfo != nullptr ? DataMgr::Instance().GetGeneral(stageInfo->LeadGeneralId) : nullptr;
  // The details are hidden when there is no stage or its general is unknown, so ShowGeneral can
  // rely on a valid general.
  details_->SetActive(general != nullptr);
  if (general != nullptr) ShowGeneral(*general);
}

void StageGeneralSlotItemControl::ShowGeneral(const GeneralEntity& general) {
  const auto& playCounts = DataMgr::Instance().myInfo_g.myStageGeneralPlayCnt_;
  // A general without an entry has not been played yet and counts as 0.
  const int plays = playCounts.contains(general.id) ? playCounts.at(general.id) : 0;
  cardDeckControl_->SetCardDeckInfo(&general);
  nameText_->SetTextId(general.nameLocalId);
  playCntText_->SetText(std::to_string(plays) + LocalText(DataMgr::TEXT_HISTORY_GENERAL_PLAY_CNT));
  // The rank counts from 0, so rank 2 lights the stars 0, 1 and 2, three in all.
  for (int star = 0; star < std::ssize(starImgs_); ++star) starImgs_[star]->SetActive(star <= general.rank);
}

void StageGeneralSlotItemControl::OnSlotButton() {
  if (stageInfo_ != nullptr) CallbackSelectedSlot.Raise(*stageInfo_);
}

}  // namespace Vask
