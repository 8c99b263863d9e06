#pragma once

#include "engine/draw/Image.h"

namespace Engine {

/// A track whose child picture "bar" shows a value from 0 to 1.
class ProgressBar : public Image {
 public:
  float Value() const { return value_; }
  /// Holds the value to 0..1, and calls no handler.
  void SetValue(float value);
  void SetFillColor(Color color) { bar_->SetColor(color); }

  void Bind(Binder& layout) override;
  void OnCreate() override { SetValue(value_); }

 private:
  Ref<Image> bar_;
  float value_ = 0;
};

}  // namespace Engine
