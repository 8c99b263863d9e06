#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

struct CutInEntity;

namespace Vask {

/// The banner on which a nation's leader cheers a seven-star unit or a card at its highest level.
class CutInUI : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  /// Replaces the one on screen. Null changes nothing.
  void ShowCutInUI(const CutInEntity* cutIn);
  /// Slides the banner away.
  void DisableUI();
  void OnCloseButton() { DisableUI(); }

 private:
  void SetCutIn(const CutInEntity& cutIn);
  void ResetUI();

  Ref<Node> ui_;
  Ref<Text> msgText_;
  Ref<Image> charImg_;
  Ref<Animator> chatImgAni_;
  Ref<Animator> chatBoxAni_;
  std::vector<std::string> nationCharSprites_;

  bool bShow = false;
  float timer_ = 0;
};

}  // namespace Vask
