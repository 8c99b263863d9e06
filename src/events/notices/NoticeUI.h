#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/UIBase.h"

namespace Vask {

class Reply;

/// A notice of the board.
struct NoticeData {
  int noticeId_ = 0;
  std::string title_;
  std::string content_;    ///< "[[]]" marks a line break
  std::int64_t date_ = 0;  ///< Unix seconds
};

/// One row of the notice board.
class NoticeSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Drops the handlers attached so far, so attach them afterwards.
  void SetSlot(const NoticeData& notice);
  void OnSlotButton();

  /// Raised with the row's position.
  Event<int> CallbackSelectedSlot;

 private:
  Ref<Text> nameText_;
  Ref<Text> dateText_;
  int slotIndex_ = 0;
};

/// The notice board: a list of the operator's first five notices, or one of them in full.
class NoticeUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  /// From a notice back to the list, and from there out.
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

 private:
  static constexpr size_t kRows = 5;

  void OnNoticeList(const Reply& reply);
  void OnSelectedMailSlot(int index);
  void SetDetailState(bool detail);

  Ref<Node> listUI_;
  Ref<Node> emptyLabel_;
  std::array<Ref<NoticeSlotControl>, kRows> noticeSlots_;
  Ref<Node> detailUI_;
  Ref<Text> noticeTitleText_;
  Ref<Text> dateText_;
  Ref<Text> noticeContentText_;
  Ref<ScrollView> contentScroll_;

  std::vector<NoticeData> noticeList_;
  bool bDetailState_ = false;
};

}  // namespace Vask
