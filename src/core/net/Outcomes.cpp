/*
 * Tells the player how a server call ended and what follows from it. The message boxes go through
 * `NotifyThen`, which ties one action to both ways of closing. Whether a `LobbyHost` exists
 * decides the style of the box, and whether an error is a toast or leads to a restart.
 */
#include "core/net/Outcomes.h"

#include "core/DataMgr.h"
#include "core/ui/LobbyHost.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace Vask::Outcomes {
namespace {

void NotifyThen(std::string_view message, void (*onClosed)()) {
  PopupControlUI* box = PopupControlUI::Instance();
  // Without a box the message is only logged and `onClosed` does not run.
  if (box == nullptr) return Log::Error("This scene has no message box for: {}", message);
  box->ShowNotice(message, LobbyHost::Current() != nullptr ? PopupState::Confirm : PopupState::TitleConfirm);
  // The confirm callback passes a number that is of no use here, so a lambda drops it.
  box->OnConfirmCallBack.Subscribe(box, [onClosed](int) { onClosed(); });
  box->OnCancelCallBack.Subscribe(box, onClosed);
}

}  // namespace

void AskRestart() { NotifyThen(LocalText(DataMgr::TEXT_ASK_RESTART_GAME), RestartGame); }

void NotifyAndQuit(std::string_view message) {
  NotifyThen(message, [] { Runtime::Instance().Quit(); });
}

void ReportError(std::optional<int> code) {
  std::string message = LocalText(DataMgr::TEXT_NETWORK_ERROR);
  if (code) message += " : " + std::to_string(*code);
  if (LobbyHost::Current() != nullptr) {
    ShowToast(message);
  } else {
    NotifyThen(message + "\n" + LocalText(DataMgr::TEXT_ASK_RESTART_GAME), RestartGame);
  }
}

std::string SanctionText(int seconds, std::optional<std::string> reason) {
  // From one day upwards only whole days are shown, so a day and a half reads as 1; below that it
  // is a clock.
  const std::string left = seconds >= kSecondsPerDay
                               ? fmt::format(": {}{}", seconds / kSecondsPerDay, LocalText(DataMgr::TEXT_DAY))
                               : FormatClock(seconds);
  return fmt::format("{}\n{}{} {}", LocalText(DataMgr::TEXT_NOTICE_BLOCK_USER), reason ? *reason + "\n" : "",
                     LocalText(DataMgr::TEXT_ATTENDANCE_REMAIN_TIME), left);
}

void RestartGame() {
  // The scale is set back first, so that the logo scene does not start at a changed speed.
  Time::SetScale(1);
  Scenes::Instance().Load("SceneLogo");
}

}  // namespace Vask::Outcomes
