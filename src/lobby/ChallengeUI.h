#pragma once

#include "core/ui/UIBase.h"

namespace Vask {

class NationOccupyUI;
class NationSuppressUI;

/// The challenge page: the two nation modes, and three more that are announced.
class ChallengeUI : public UIBase {
 public:
  enum class Entry { Occupy, Suppress, FirstAnnounced };

  void Bind(Binder& layout) override;

  /// Redraws the page; it is the pager that shows it.
  void ShowUI(bool) override { UpdateStamina(); }
  void UpdateStamina();
  void OnMenuButton(Entry index);

 private:
  Ref<NationOccupyUI> nationOccupyUI_;
  Ref<NationSuppressUI> nationSuppressUI_;
  Ref<Text> nationOccupyStaminaText_;
  Ref<Text> nationSuppressStaminaText_;
};

}  // namespace Vask
