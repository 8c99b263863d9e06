/*
 * Plays the reveal of a boss as a fixed timeline. ShowBossRouletteUI sets up all pictures and
 * texts at once, with the texts transparent, and then queues three delayed calls that fade the
 * texts in, fade them out and hide the whole panel. bossIndex_ carries the chosen boss from the
 * setup to the delayed reveal.
 */
#include "battle/ui/RandomBossRouletteUI.h"

#include "battle/ui/BattleUI.h"
#include "core/TextIds.h"
#include "core/tables/StageRows.h"
#include "core/views/PicturePaths.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr int kBosses = 5;
constexpr float kTextFadeSeconds = 0.5f;
constexpr float kTextLeavesAt = 6;

std::vector<int> OtherBossesShuffled(int bossId) {
  std::vector<int> ids;
  for (int id = 1; id <= kBosses; ++id) {
    // Each id goes into a random gap, the ends included, which shuffles while building. For boss 3
    // the result is 1, 2, 4 and 5 in some order.
    if (id != bossId) ids.insert(ids.begin() + Random::Decoration().Range(0, static_cast<int>(ids.size()) + 1), id);
  }
  return ids;
}

}  // namespace

void RandomBossRouletteUI::Bind(Binder& layout) {
  layout.Field("mainUI_", mainUI_);
  layout.Field("dummyBossImgs_", dummyBossImgs_);
  layout.Field("selectedBossImg_", selectedBossImg_);
  layout.Field("bossNameText_", bossNameText_);
  layout.Field("bossDescText_", bossDescText_);
}

void RandomBossRouletteUI::ShowBossRouletteUI(const BossEntity& bossInfo) {
  mainUI_->SetActive(true);
  FillStrip(bossInfo.id);
  // Ids start at 1 but the index at 0, so boss 3 gives 2, the offset from the first boss's name
  // and description.
  bossIndex_ = bossInfo.id - 1;
  selectedBossImg_->SetPicture(PicturePaths::Boss(bossInfo.id));
  bossNameText_->SetTextId(TextIds::TEXT_BOSS_NAME_1 + bossIndex_);
  bossDescText_->SetTextId(TextIds::TEXT_BOSS_DESC_1 + bossIndex_);
  bossNameText_->GetNode().SetAlpha(0);
  bossDescText_->GetNode().SetAlpha(0);

  // The texts and the boss icon come at 4 seconds, the fade-out starts at 6, and the panel goes at
  // 6.5, just when the fade has ended.
  CallLater(kRevealSeconds, &RandomBossRouletteUI::ShowBossInfo);
  CallLater(kTextLeavesAt, &RandomBossRouletteUI::DisableBossInfo);
  CallLater(kTextLeavesAt + kTextFadeSeconds, &RandomBossRouletteUI::DisableUI);
}

void RandomBossRouletteUI::FillStrip(int bossId) {
  const std::vector<int> others = OtherBossesShuffled(bossId);
  // Ten images make a lap of 5. With four other bosses the picks are 0, 1, 2, 3, 0 and then the
  // same again, so both halves match.
  const size_t lap = dummyBossImgs_.size() / 2;
  for (size_t i = 0; i < dummyBossImgs_.size(); ++i) {
    dummyBossImgs_[i]->SetPicture(PicturePaths::Boss(others[i % lap % others.size()]));
  }
}

void RandomBossRouletteUI::ShowBossInfo() {
  FadeTexts(1);
  BattleUI::Instance()->UpdateBossIcon(bossIndex_);
}

void RandomBossRouletteUI::FadeTexts(float alpha) {
  for (Text* text : {bossNameText_, bossDescText_})
    Animate(text->GetNode()).FadeTo(alpha, kTextFadeSeconds, Ease::OutQuad);
}

}  // namespace Vask
