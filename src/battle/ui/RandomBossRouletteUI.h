#pragma once

#include <array>

#include "core/Prelude.h"

struct BossEntity;

namespace Vask {

/// The roulette that reveals the boss of a duel's coming round. The layout spins the strip.
class RandomBossRouletteUI : public Component {
 public:
  static constexpr float kRevealSeconds = 4;

  void Bind(Binder& layout) override;

  void ShowBossRouletteUI(const BossEntity& bossInfo);

 private:
  void FillStrip(int bossId);
  void ShowBossInfo();
  void DisableBossInfo() { FadeTexts(0); }
  void DisableUI() { mainUI_->SetActive(false); }
  void FadeTexts(float alpha);

  Ref<Node> mainUI_;
  std::array<Ref<Image>, 10> dummyBossImgs_;  ///< the same five twice, so that the strip can wrap round
  Ref<Image> selectedBossImg_;
  Ref<Text> bossNameText_;
  Ref<Text> bossDescText_;
  int bossIndex_ = 0;
};

}  // namespace Vask
