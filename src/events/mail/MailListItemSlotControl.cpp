/*
 * Fills a reused cell of the mail list and turns a tap on its button into a claim. ScrollCellIndex
 * takes the cell's own copy of the mail at the index, and OnGetButton later hands that copy to
 * MailUI.
 */
#include "events/mail/MailListItemSlotControl.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/util/TextFormat.h"
#include "core/views/RewardSlotControl.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/mail/MailUI.h"
#include "lobby/LobbyUI.h"

namespace Vask {

void MailListItemSlotControl::Bind(Binder& layout) {
  layout.Field("titleText_", titleText_);
  layout.Field("stateText_", stateText_);
  layout.Field("rewardSlot_", rewardSlot_);
  layout.Tap("OnGetButton", &MailListItemSlotControl::OnGetButton);
}

void MailListItemSlotControl::ScrollCellIndex(int index) {
  mailData_ = DataMgr::Instance().myMailList_g.at(index);
  titleText_->SetText(mailData_.content_);
  stateText_->SetText(LocalText(DataMgr::TEXT_ATTENDANCE_REMAIN_TIME) + " : " + FormatRemainingTime(mailData_.date_));
  const RewardEntity* reward = FirstRewardOf(mailData_);
  // Set both ways, since a reused cell may still show the reward slot of its previous mail.
  rewardSlot_->SetActive(reward != nullptr);
  if (reward != nullptr) rewardSlot_->SetMissionReward(*reward);
}

void MailListItemSlotControl::OnGetButton() {
  PlaySound(Sounds::kButton);
  LobbyUI::Instance()->mailUI_->SendMailGain(mailData_);
}

}  // namespace Vask
