#include "engine/controls/ProgressBar.h"

#include "engine/layout/Binder.h"

namespace Engine {

void ProgressBar::Bind(Binder& layout) {
  Image::Bind(layout);
  layout.Field("bar", bar_);
  layout.Property("value", value_);
}

void ProgressBar::SetValue(float value) {
  value_ = std::isnan(value) ? 0 : Clamp01(value);  // nothing out of nothing is an empty bar
  bar_->SetFill(value_);
}

}  // namespace Engine
