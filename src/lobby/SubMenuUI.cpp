/*
 * Binds the entries of the header menu and lets each one replace the menu with its screen. The
 * entries share GiveWayTo, which closes the menu, with its sound, before it shows the screen. That
 * template is defined in the header, where the screens are merely declared, so the header of each
 * screen has to be included here for the call of ShowUI to compile.
 */
#include "lobby/SubMenuUI.h"

#include "core/SoundControl.h"
#include "engine/layout/Binder.h"
#include "events/AttendanceUI.h"
#include "events/mail/MailUI.h"
#include "events/notices/NoticeUI.h"
#include "events/rankings/BattleRecodeUI.h"
#include "events/rankings/RankingUI.h"
#include "title/settings/SettingUI.h"

namespace Vask {

void SubMenuUI::Bind(Binder& layout) {
  layout.Field("noticeUI_", noticeUI_);
  layout.Field("rankingUI_", rankingUI_);
  layout.Field("mailUI_", mailUI_);
  layout.Field("attendanceUI_", attendanceUI_);
  layout.Field("battleRecodeUI_", battleRecodeUI_);
  layout.Field("settingUI_", settingUI_);
  layout.Tap("OnNoticeButton", &SubMenuUI::OnNoticeButton);
  layout.Tap("OnRankButton", &SubMenuUI::OnRankButton);
  layout.Tap("OnMailButton", &SubMenuUI::OnMailButton);
  layout.Tap("OnAttendanceButton", &SubMenuUI::OnAttendanceButton);
  layout.Tap("OnBattleRecodeButton", &SubMenuUI::OnBattleRecodeButton);
  layout.Tap("OnSettingButton", &SubMenuUI::OnSettingButton);
  layout.Tap("OnCloseButton", &SubMenuUI::OnCloseButton);
  BindCheats(layout);
}

// The close button, the back button, the entries and the cheats all end here, so the button sound
// is played in this one place and the entry handlers must not add their own.
void SubMenuUI::SetClose() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

void SubMenuUI::OnNoticeButton() { GiveWayTo(noticeUI_); }

void SubMenuUI::OnRankButton() { GiveWayTo(rankingUI_); }

void SubMenuUI::OnMailButton() { GiveWayTo(mailUI_); }

void SubMenuUI::OnAttendanceButton() { GiveWayTo(attendanceUI_); }

void SubMenuUI::OnBattleRecodeButton() { GiveWayTo(battleRecodeUI_); }

void SubMenuUI::OnSettingButton() { GiveWayTo(settingUI_); }

}  // namespace Vask
