/*
 * Runs the notice board as two states of one screen, a list and a detail view. ShowUI opens the
 * list with its rows hidden and requests the notices; the reply fills the rows and subscribes to
 * them. A tapped row raises its position, which picks the notice out of `noticeList_` for the
 * detail view.
 */
#include "events/notices/NoticeUI.h"

#include <algorithm>

#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "engine/controls/ScrollView.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/notices/NoticeText.h"

namespace Vask {

void NoticeSlotControl::Bind(Binder& layout) {
  layout.Field("nameText_", nameText_);
  layout.Field("dateText_", dateText_);
  // Comes from the layout and must equal the row's place in `noticeSlots_`, as it serves as the
  // index into `noticeList_`.
  layout.Property("slotIndex_", slotIndex_);
  layout.Tap("OnSlotButton", &NoticeSlotControl::OnSlotButton);
}

void NoticeSlotControl::SetSlot(const NoticeData& notice) {
  // Rows are filled again on a later opening; with the old handler kept, one tap would call
  // OnSelectedMailSlot twice.
  CallbackSelectedSlot.Clear();
  nameText_->SetText(notice.title_);
  dateText_->SetText(FormatNoticeDate(notice.date_));
}

void NoticeSlotControl::OnSlotButton() {
  PlaySound(Sounds::kButton);
  CallbackSelectedSlot.Raise(slotIndex_);
}

void NoticeUI::Bind(Binder& layout) {
  layout.Field("listUI_", listUI_);
  layout.Field("emptyLabel_", emptyLabel_);
  layout.Field("noticeSlots_", noticeSlots_);
  layout.Field("detailUI_", detailUI_);
  layout.Field("noticeTitleText_", noticeTitleText_);
  layout.Field("dateText_", dateText_);
  layout.Field("noticeContentText_", noticeContentText_);
  layout.Field("contentScroll_", contentScroll_);
  layout.Tap("OnCloseButton", &NoticeUI::OnCloseButton);
}

void NoticeUI::ShowUI() {
  SetOpen(true);
  SetDetailState(false);
  emptyLabel_->SetActive(false);
  // Hides the rows of an earlier opening until the reply arrives.
  for (const auto& slot : noticeSlots_) slot->SetActive(false);
  Request(&Api::noticeListApi).Send(this, &NoticeUI::OnNoticeList);
}

void NoticeUI::OnNoticeList(const Reply& reply) {
  noticeList_ = reply.OptionalList("notices", [](const JsonObject& notice) {
    return NoticeData{notice.Int("noticeID"), notice.String("title"), notice.String("content"), notice.Int64("date")};
  });
  // Seven notices are cut to five and three stay three; the `min` keeps `resize` from adding blank
  // ones.
  noticeList_.resize(std::min(noticeList_.size(), kRows));

  emptyLabel_->SetActive(noticeList_.empty());
  for (size_t row = 0; row < kRows; ++row) noticeSlots_[row]->SetActive(row < noticeList_.size());
  for (size_t row = 0; row < noticeList_.size(); ++row) {
    noticeSlots_[row]->SetSlot(noticeList_[row]);
    noticeSlots_[row]->CallbackSelectedSlot.Subscribe(this, &NoticeUI::OnSelectedMailSlot);
  }
}

void NoticeUI::OnSelectedMailSlot(int index) {
  PlaySound(Sounds::kButton);
  const NoticeData& notice = noticeList_.at(index);
  noticeTitleText_->SetText(notice.title_);
  dateText_->SetText(FormatNoticeDate(notice.date_));
  noticeContentText_->SetText(FormatNoticeBody(notice.content_));
  SetDetailState(true);
  // The notices share one scroll view, so the offset left by the last one is cleared.
  contentScroll_->SetOffset(0);
}

void NoticeUI::SetDetailState(bool detail) {
  bDetailState_ = detail;
  listUI_->SetActive(!detail);
  detailUI_->SetActive(detail);
}

void NoticeUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  if (bDetailState_) return SetDetailState(false);
  SetOpen(false);
}

}  // namespace Vask
