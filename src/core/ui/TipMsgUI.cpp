#include "core/ui/TipMsgUI.h"

#include "core/DataMgr.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr Vec2 kFolded{1, 0};
constexpr Vec2 kUnfolded{1, 1};
constexpr float kFoldSeconds = 0.2f;

Tween& Fold(Component& toast, Vec2 from, Vec2 to) {
  toast.GetNode().CancelTweens();
  toast.GetNode().SetScale(from);
  return toast.Animate().ScaleTo(to, kFoldSeconds, Ease::OutQuad);
}

}  // namespace

void TipMsgUI::Bind(Binder& layout) { layout.Field("msgText_", msgText_); }

void TipMsgUI::ShowMsg(std::string_view msg, float showTime) {
  SetActive(true);
  msgText_->SetText(msg);
  Fold(*this, kFolded, kUnfolded);
  CancelCall(&TipMsgUI::DisableUI);
  CallLater(showTime, &TipMsgUI::DisableUI);
}

void TipMsgUI::DisableUI() {
  Fold(*this, kUnfolded, kFolded).Then([this] { SetActive(false); });
}

void ShowToast(std::string_view message) {
  if (TipMsgUI* toast = TipMsgUI::Instance()) toast->ShowMsg(message);
}

void ShowToast(int textId) { ShowToast(LocalText(textId)); }

}  // namespace Vask
