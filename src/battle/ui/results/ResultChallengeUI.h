#pragma once

#include <array>
#include <cstdint>

#include "core/Prelude.h"
#include "core/tables/GameTypes.h"

namespace Vask {

class DeckReport;

/// The result screen of the two nation modes. Showing it adds the battle's kills to the player's tally of the region.
class ResultChallengeUI : public Component {
 public:
  void Bind(Binder& layout) override;

  void ShowResultUI();

 private:
  template <class T>
  using PerNation = std::array<T, NationType::MAX>;

  void ShowRewards(bool occupy);
  void ShowButtons(bool occupy);
  void ShowNationShares(const PerNation<std::int64_t>& kills);

  Ref<Node> resultUI_;
  Ref<Node> restartButton_;
  Ref<Text> nextText_;
  Ref<Text> titleText_;
  Ref<Text> waveCntText_;
  Ref<DeckReport> challengeReport_;
  std::array<Ref<Text>, 3> resultInfoTexts_;  ///< tokens, nothing, silver
  Ref<Image> nationTokenIcon_;
  Ref<Node> suppressIcon_;
  PerNation<Ref<Text>> recodeRateTexts_;
  PerNation<Ref<ProgressBar>> recodeRateImgs_;
  PerNation<Ref<Node>> myNationTexts_;
};

}  // namespace Vask
