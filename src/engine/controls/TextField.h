#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/input/Control.h"
#include "engine/input/TextReceiver.h"

namespace Engine {

/// One line of text that the player edits. Layouts make one with the theme's `Input` piece, which has its parts.
class TextField : public Image, public Control, public TextReceiver {
 public:
  std::string Value() const { return before_ + after_; }
  /// Keeps what the player could have typed of it, and calls no handler.
  void SetValue(std::string_view text);
  /// The most characters that the player may type, in place of the layout's `limit`.
  void SetLimit(int characters) { limit_ = characters; }
  void Focus();
  bool HasFocus() const;

  void Bind(Binder& layout) override;
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnFrame() override;

  const Action& MainAction() const override { return change_; }
  unsigned Gestures() const override { return kPress; }
  void OnTap(const PointerEvent& event) override;

  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnKey(EditKey key) override;
  void OnFocusLost() override;

 private:
  void Insert(std::string_view text);
  void Edit(EditKey key);
  void Show();
  void ShowAndReport(const std::string& previous);

  Action change_;
  Action submit_;
  int limit_ = 200;
  bool digitsOnly_ = false;

  // The text on either side of the caret.
  std::string before_;
  std::string after_;
  std::string composition_;
  int64_t lastEditTick_ = 0;

  Ref<Text> line_;
  Ref<Text> hint_;
  Ref<Node> caret_;
  Ref<Node> underline_;
};

}  // namespace Engine
