/*
 * Edits a line of UTF-8 text held in three strings: before_ and after_ on the two sides of the
 * caret, and composition_ between them for what the input method has not finished. Text comes in
 * through Insert and keys through Edit, and Show then updates the line and the hint. Value leaves
 * the composition out, so ShowAndReport calls the change handler only when finished text has
 * changed. OnFrame places the caret and underline by measuring the line.
 */
#include "engine/controls/TextField.h"

#include <iterator>
#include <utility>

#include <utf8.h>

#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"

namespace Engine {
namespace {

constexpr int64_t kBlinkTicks = 32;

// Line breaks and tabs are among these, so pasted text stays on one line.
bool IsControlCharacter(char32_t c) { return c < U' ' || (c >= 0x7F && c <= 0x9F); }

// Invalid bytes are replaced first, because utf8to32 throws on them.
std::u32string Decode(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string TakeFirstCharacter(std::string& text) {
  auto end = text.begin();
  // Steps over a whole code point, so a character of several bytes is not split. The check is
  // needed as next throws at the end of the text.
  if (!text.empty()) utf8::next(end, text.end());
  std::string taken(text.begin(), end);
  text.erase(text.begin(), end);
  return taken;
}

std::string TakeLastCharacter(std::string& text) {
  auto start = text.end();
  if (!text.empty()) utf8::prior(start, text.begin());
  std::string taken(start, text.end());
  text.erase(start, text.end());
  return taken;
}

}  // namespace

void TextField::Bind(Binder& layout) {
  Image::Bind(layout);
  layout.Connect("change", change_);
  layout.Connect("submit", submit_);
  layout.Property("limit", limit_);
  layout.Property("digits", digitsOnly_);
  layout.Field("line", line_);
  layout.Field("caret", caret_);
  layout.Field("underline", underline_);
  layout.Field("hint", hint_);
}

void TextField::SetValue(std::string_view text) {
  before_ = after_ = composition_ = {};
  Insert(text);
  Show();
}

void TextField::Focus() {
  if (!IsInteractable() || !IsRunning()) return;
  Input::Instance().SetFocus(this);
  Show();
}

void TextField::OnTap(const PointerEvent& event) {
  // Without a composition the line shows exactly Value(), so an offset in the line is one in the
  // value. During a composition a tap leaves the caret where it is.
  if (composition_.empty()) {
    const std::string text = Value();
    const size_t caret = line_->OffsetAt(line_->GetNode().WorldTransform().Unapply(CanvasToWorld(event.position)));
    before_ = text.substr(0, caret);
    after_ = text.substr(before_.size());
  }
  Focus();
}

bool TextField::HasFocus() const { return Input::Instance().HasFocus(*this); }

void TextField::OnDisable() {
  if (HasFocus()) Input::Instance().SetFocus(nullptr);
}

void TextField::OnFrame() {
  const bool focused = HasFocus();
  // Counted from the last edit, so the caret shows for 32 ticks after each one, hides for the next
  // 32, and stays visible during quick typing.
  caret_->SetAlpha(focused && (Time::Ticks() - lastEditTick_) / kBlinkTicks % 2 == 0 ? 1 : 0);
  const float start = line_->CaretRect(before_.size()).min.x;
  const float end = line_->CaretRect(before_.size() + composition_.size()).min.x;
  caret_->SetPosition({end, 0});
  underline_->SetPosition({(start + end) / 2, 0});
  underline_->SetScale({end - start, 1});

  // A line that is longer than the field slides left, as far as it takes to keep the caret in view.
  Node& line = line_->GetNode();
  // With a line and a parent 300 wide, end at 160 and a caret of 2, this is 150 + 160 + 4 - 300 =
  // 14, and the line slides left by 14. Zero or less means that the caret is in view.
  const float hidden = line.Size().x / 2 + end + 2 * caret_->Size().x - line.Parent()->Size().x;
  line.SetPosition({focused ? -std::max(hidden, 0.0f) : 0, 0});
}

void TextField::OnText(std::string_view text) {
  const std::string previous = Value();
  // The finished text takes the place of the composition; an empty text just drops it.
  composition_.clear();
  Insert(text);
  ShowAndReport(previous);
}

void TextField::OnComposition(std::string_view text) {
  composition_ = utf8::replace_invalid(text);
  Show();
}

void TextField::OnKey(EditKey key) {
  if (!composition_.empty()) return;  // the key is the input method's
  if (key == EditKey::Enter) {
    // Focus is given up before the handler runs, so a handler that sets the focus has the last
    // word.
    Input::Instance().SetFocus(nullptr);
    submit_.Invoke({.text = Value()});
    return;
  }
  const std::string previous = Value();
  Edit(key);
  ShowAndReport(previous);
}

// In Korean the last syllable is still being composed when the player reaches for the confirm button.
void TextField::OnFocusLost() { OnText(std::string(composition_)); }

void TextField::Insert(std::string_view text) {
  // Counted in code points on both sides of the caret, not in bytes. With a limit of 5, digits
  // only and "123" held, "4a56" adds 4 and 5: the skipped letter uses no room. Room may be
  // negative after SetLimit, and then nothing is added.
  int room = limit_ - static_cast<int>(Decode(Value()).size());
  for (const char32_t c : Decode(text)) {
    if (IsControlCharacter(c) || (digitsOnly_ && (c < U'0' || c > U'9'))) continue;
    if (room-- <= 0) return;
    utf8::append(c, std::back_inserter(before_));
  }
}

void TextField::Edit(EditKey key) {
  // The caret moves by passing text from one string to the other, which leaves Value() as it was,
  // so the arrow keys, Home and End report no change.
  switch (key) {
    case EditKey::Backspace: TakeLastCharacter(before_); break;
    case EditKey::Delete: TakeFirstCharacter(after_); break;
    case EditKey::Left: after_.insert(0, TakeLastCharacter(before_)); break;
    case EditKey::Right: before_ += TakeFirstCharacter(after_); break;
    case EditKey::Home: after_.insert(0, std::exchange(before_, {})); break;
    case EditKey::End: before_ += std::exchange(after_, {}); break;
    case EditKey::Enter: break;
  }
}

void TextField::Show() {
  lastEditTick_ = Time::Ticks();
  line_->SetText(before_ + composition_ + after_);
  hint_->SetActive(line_->GetText().empty());
}

void TextField::ShowAndReport(const std::string& previous) {
  Show();
  if (Value() != previous) change_.Invoke({.text = Value()});
}

}  // namespace Engine
