/*
 * Types a message by a routine that lengthens the shown text at a steady pace, and reports its end
 * unless OnSkip stops it first.
 */
#include "title/tutorial/TypeEffect.h"

#include "engine/draw/Text.h"

namespace Vask {
namespace {

constexpr float kSecondsPerCharacter = 0.05f;

/// Where the UTF-8 character that begins at `offset` ends.
size_t EndOfCharacter(std::string_view text, size_t offset) {
  // Continuation bytes have the form 10xxxxxx: a two-byte "é" at offset 0 ends at 2.
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  size_t end = offset + 1;
  while (end < text.size() && continues(text[end])) ++end;
  return end;
}

}  // namespace

void TypeEffect::CreateEffect(Text& textUI, std::string msg) {
  StopRoutine(typing_);
  isEndType_ = false;
  OnTypeEnd_.Clear();
  textUI_ = &textUI;
  typeMsg_ = std::move(msg);
  typing_ = StartRoutine(Type());
}

void TypeEffect::OnSkip() {
  isEndType_ = true;
  StopRoutine(typing_);
  if (textUI_) textUI_->SetText(typeMsg_);
}

Routine TypeEffect::Type() {
  textUI_->SetText("");
  for (size_t typed = 0; typed < typeMsg_.size();) {
    co_await Seconds(kSecondsPerCharacter);
    typed = EndOfCharacter(typeMsg_, typed);
    textUI_->SetText(std::string_view(typeMsg_).substr(0, typed));
  }
  // An empty message skips the loop, and this wait still lets CreateEffect's caller subscribe
  // before the event.
  co_await NextFrame();
  isEndType_ = true;
  OnTypeEnd_.Raise();
}

}  // namespace Vask
