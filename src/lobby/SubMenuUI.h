#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

class AttendanceUI;
class BattleRecodeUI;
class MailUI;
class NoticeUI;
class RankingUI;
class SettingUI;

/// The menu of the header. Each entry closes it and opens a screen in its place.
class SubMenuUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI() { SetOpen(true); }
  void SetClose();
  void OnCloseButton() override { SetClose(); }
  void OnBackButton() override { SetClose(); }

  void OnNoticeButton();
  void OnRankButton();
  void OnMailButton();
  void OnAttendanceButton();
  void OnBattleRecodeButton();
  void OnSettingButton();

  // Commands for a developer to bind a control to; the layout has none. The server hears only of the shop's reset, so
  // its next replies undo the others.
  void OnCheatStage();
  void OnCheatGoldSilver();
  void OnCheatAwakenMaterial();
  void OnCheatAddGeneralCard();
  void OnCheatAddTierPoint();
  void OnCheatAddFreeTicket();
  void OnCheatResetDayShop();

  Ref<NoticeUI> noticeUI_;
  Ref<RankingUI> rankingUI_;
  Ref<MailUI> mailUI_;
  Ref<AttendanceUI> attendanceUI_;
  Ref<BattleRecodeUI> battleRecodeUI_;
  Ref<SettingUI> settingUI_;

 private:
  void BindCheats(Binder& layout);

  template <class Screen>
  void GiveWayTo(const Ref<Screen>& screen) {
    SetClose();
    screen->ShowUI();
  }
};

}  // namespace Vask
