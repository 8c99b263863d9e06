#include "core/ui/TipMsgUI.h"

#include "core/DataMgr.h"
#include "engine/device/Storage.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr Vec2 kFolded{1, 0};
constexpr Vec2 kUnfolded{1, 1};
constexpr float kFoldSeconds = 0.2f;
/// Words drawn on a plate that is half folded are squashed into a row of dots, so they show only while it is nearly
/// open: they come in over the last quarter of the opening and go over the first quarter of the closing.
constexpr float kWordsSeconds = kFoldSeconds / 4;
/// Long enough to be read, as the player may want to act on it.
constexpr float kTroubleSeconds = 5;

int TextOf(Storage::Trouble trouble) {
  switch (trouble) {
    case Storage::Trouble::Full: return TipMsgUI::kFullStorageText;
    case Storage::Trouble::CannotWrite: return TipMsgUI::kReadOnlyStorageText;
    case Storage::Trouble::ReadInPart: return TipMsgUI::kFileReadInPartText;
    case Storage::Trouble::TooLarge: return TipMsgUI::kTooLargeText;
    case Storage::Trouble::NotKeptBeside: return TipMsgUI::kNotKeptBesideText;
    case Storage::Trouble::KeptAside: return TipMsgUI::kKeptAsideText;
    default: return TipMsgUI::kDamagedFileText;
  }
}

Tween& Fold(Component& toast, Vec2 from, Vec2 to) {
  toast.GetNode().CancelTweens();
  toast.GetNode().SetScale(from);
  return toast.Animate().ScaleTo(to, kFoldSeconds, Ease::OutQuad);
}

}  // namespace

void TipMsgUI::Bind(Binder& layout) {
  layout.Field("msgText_", msgText_);
  // A hidden toast gets no OnStart, so it listens from its load. The call waits for the tables, and for the end of
  // whatever was saving.
  if (!Service<Storage>::Exists()) return;
  Storage::Instance().troubled.Subscribe(this, [this] { CallLater(0, &TipMsgUI::ShowStorageTrouble); });
  CallLater(0, &TipMsgUI::ShowStorageTrouble);
}

void TipMsgUI::ShowStorageTrouble() {
  const Storage::Trouble trouble = Storage::Instance().PendingTrouble();
  if (trouble == Storage::Trouble::None || !DataMgr::Instance().bTablesLoaded_) return;
  ShowMsg(LocalText(TextOf(trouble)), kTroubleSeconds);
  // Cut short by a change of scene, it shows again in the next.
  CancelCall(&TipMsgUI::ClearStorageTrouble);
  CallLater(kTroubleSeconds, &TipMsgUI::ClearStorageTrouble);
}

void TipMsgUI::ClearStorageTrouble() { Storage::Instance().ClearTrouble(); }

void TipMsgUI::ShowMsg(std::string_view msg, float showTime) {
  SetActive(true);
  msgText_->SetText(msg);
  Node& words = msgText_->GetNode();
  words.CancelTweens();
  words.SetAlpha(0);
  Animate(words).Wait(kFoldSeconds - kWordsSeconds).FadeTo(1, kWordsSeconds);
  Fold(*this, kFolded, kUnfolded);
  CancelCall(&TipMsgUI::DisableUI);
  CallLater(showTime, &TipMsgUI::DisableUI);
}

void TipMsgUI::DisableUI() {
  msgText_->GetNode().CancelTweens();
  Animate(msgText_->GetNode()).FadeTo(0, kWordsSeconds);
  Fold(*this, kUnfolded, kFolded).Then([this] { SetActive(false); });
}

void ShowToast(std::string_view message) {
  if (TipMsgUI* toast = TipMsgUI::Instance()) toast->ShowMsg(message);
}

void ShowToast(int textId) { ShowToast(LocalText(textId)); }

}  // namespace Vask
