/*
 * Turns a horizontal scroll view into a pager that comes to rest on whole pages. Taps and drags
 * only choose `targetIndex`; `OnFrame` then eases the scroll position towards that page, unless a
 * drag is moving it. The tab bar is drawn from the same target and position in every frame, so it
 * needs no call of its own when the page changes. While the tutorial is shown, drags are refused
 * but taps on the tabs still work.
 */
#include "core/ui/NestedScrollManager.h"

#include "core/SoundControl.h"
#include "core/ui/LobbyHost.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kLastPage = NestedScrollManager::SIZE - 1;
/// A drag event of more pixels than this turns the page, however little the page has moved.
constexpr float kFlick = 5;
/// The shares of the way that are made good in a frame.
constexpr float kSlow = 0.2f;
constexpr float kQuick = 0.3f;

struct TabLook {
  float width;
  Color labelColor;
  float highlightAlpha;
  float iconScale;
  float labelScale;
  float labelHeight;
};
constexpr TabLook kLit{200, Color::FromHex(0xFFC323), 1, 1, 0.6f, -15};
constexpr TabLook kUnlit{141.2f, Color::FromHex(0xCAB791), 0, 0.75f, 0.5f, -20};
constexpr float kCurrentIconHeight = 20;

// The pages are spread evenly over 0 to 1, so with seven of them page 3 lies at 3/6 = 0.5.
float PositionOf(int page) { return static_cast<float>(page) / kLastPage; }

/// Arrives in the end, so that pictures and texts come to rest on their exact size.
float Approach(float from, float to, float share) {
  constexpr float kArrived = 1e-4f;
  // Going from 0 to 1 by a share of 0.2 gives 0.2, then 0.36, and so on; the steps keep shrinking,
  // so the last bit is closed in one jump.
  return std::abs(to - from) < kArrived ? to : Lerp(from, to, share);
}

bool IsTutorialShown() { return LobbyHost::Current() != nullptr && LobbyHost::Current()->IsTutorialShown(); }

}  // namespace

void NestedScrollManager::Bind(Binder& layout) {
  ScrollView::Bind(layout);
  layout.Field("menuSlider", menuSlider);
  layout.Field("BtnRect", BtnRect);
  layout.Field("BtnImage", BtnImage);
  layout.Field("BtnImageRect", BtnImageRect);
  layout.Field("munuTexts_", munuTexts_);
  layout.Tap("MenuClick", &NestedScrollManager::MenuClick);
}

void NestedScrollManager::MenuClick(int n) {
  if (LobbyHost* lobby = LobbyHost::Current()) lobby->AdvanceTutorial();
  targetIndex = std::clamp(n, 0, kLastPage);
  PlaySound(Sounds::kTab);
}

int NestedScrollManager::NearestPage() const {
  // A position of 0.4 gives 2.4 and so page 2. The clamp keeps a pull beyond either end on a real
  // page.
  return static_cast<int>(std::lround(Clamp01(Normalized()) * kLastPage));
}

void NestedScrollManager::OnBeginDrag(const PointerEvent& event) {
  if (IsTutorialShown()) return;
  ScrollView::OnBeginDrag(event);
  grabbedPage_ = NearestPage();
}

void NestedScrollManager::OnDrag(const PointerEvent& event) {
  // The tutorial may come up in the middle of a drag, so the drag is ended here too, not just
  // refused at its start.
  if (IsTutorialShown()) OnEndDrag(event);
  if (!IsDragging()) return;
  ScrollView::OnDrag(event);
  targetIndex = NearestPage();
  // Past the halfway point the nearest page has already changed, and that choice stands. Only a
  // shorter pull is tested for a flick.
  if (targetIndex != grabbedPage_) return;
  const float pulled = Normalized() - PositionOf(grabbedPage_);
  // A flick counts only when the view has already moved the same way, so a jerk back towards the
  // grabbed page does not turn to its other neighbour.
  if (event.delta.x > kFlick && pulled < 0) targetIndex = std::max(grabbedPage_ - 1, 0);
  if (event.delta.x < -kFlick && pulled > 0) targetIndex = std::min(grabbedPage_ + 1, kLastPage);
}

void NestedScrollManager::OnFrame() {
  if (!IsDragging()) {
    SetNormalized(Approach(Normalized(), PositionOf(targetIndex), kSlow));
    for (int i = 0; i < SIZE; ++i) BtnRect[i]->SetWidth(i == targetIndex ? kLit.width : kUnlit.width);
  }
  // The slider moves 141.2 per page about the middle of the bar: -423.6 on page 0, 0 on page 3 and
  // 423.6 on page 6.
  menuSlider->SetPosition({(Clamp01(Normalized()) - 0.5f) * kLastPage * kUnlit.width, 0});
  for (int i = 0; i < SIZE; ++i) AnimateTab(i);
}

void NestedScrollManager::AnimateTab(int index) {
  const bool isCurrent = index == targetIndex;
  // During a drag no tab is lit, yet the icon of the page aimed at still rises.
  const TabLook& look = isCurrent && !IsDragging() ? kLit : kUnlit;
  munuTexts_[index]->SetColor(look.labelColor);
  BtnImage[index]->SetAlpha(look.highlightAlpha);

  Node& icon = *BtnImageRect[index];
  icon.SetPosition({0, Approach(icon.Position().y, isCurrent ? kCurrentIconHeight : 0, kQuick)});
  icon.SetScale(Approach(icon.Scale().x, look.iconScale, kQuick));
  Node& label = munuTexts_[index]->GetNode();
  label.SetPosition({0, Approach(label.Position().y, look.labelHeight, kSlow)});
  label.SetScale(Approach(label.Scale().x, look.labelScale, kQuick));
}

}  // namespace Vask
