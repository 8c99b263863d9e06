#include "match/ui/BattleSearchUI.h"

#include "core/TextIds.h"
#include "engine/base/Random.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "match/PvpNetworkManager.h"

namespace Vask {
namespace {

constexpr int kTipCount = 10;

}  // namespace

void BattleSearchUI::Bind(Binder& layout) {
  layout.Field("tipText_", tipText_);
  layout.Tap("OnCancelButton", &BattleSearchUI::OnCancelButton);
}

void BattleSearchUI::ShowUI(bool bShow) {
  SetActive(bShow);
  // It is hidden when the battle is about to load, and goes on swallowing the back key until then.
  SetStacked(true);
  if (bShow) tipText_->SetTextId(TextIds::TEXT_GAME_TIP_1 + Random::Game().Range(0, kTipCount));
}

void BattleSearchUI::OnCancelButton() {
  PvpNetworkManager::Instance().OnCancelMatch();
  SetOpen(false);
}

}  // namespace Vask
