/*
 * Shows a region's title, rule, entry price and reward, and raises OnStartCallBack once the player
 * confirms and can pay. The texts, prices and stamina come from the NationMode that the subclass
 * supplies, so both modes share this code.
 */
#include "lobby/nation/NationBattleReadyUI.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/TipMsgUI.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void NationBattleReadyUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("titleText_", titleText_);
  layout.Field("descText_", descText_);
  layout.Field("staminaText_", staminaText_);
  layout.Field("goldIcon_", goldIcon_);
  layout.Field("staminaIcon_", staminaIcon_);
  layout.Tap("OnBattleStart", &NationBattleReadyUI::OnBattleStart);
}

void NationBattleReadyUI::ShowUI(int regionIndex) {
  SetOpen(true);
  UnlockStart();
  // Handlers from an earlier showing go here, so a caller has to subscribe after ShowUI, not
  // before.
  OnStartCallBack.Clear();

  const NationMode mode = Mode();
  // The text ids of the regions follow one another, so region 3 uses the first id + 3.
  titleText_->SetTextId(mode.firstRegionTextId + regionIndex);
  descText_->SetTextId(mode.firstRuleTextId + regionIndex);
  goldIcon_->SetActive(mode.CostsGold());
  staminaIcon_->SetActive(!mode.CostsGold());
  staminaText_->SetText(std::to_string(mode.CostsGold() ? -mode.cashCost : -1));
  ShowReward(regionIndex);
}

void NationBattleReadyUI::OnBattleStart() {
  PlaySound(Sounds::kButton);
  if (!Mode().CanPayEntry()) return ShowToast(DataMgr::TEXT_CHALLENGE_NOT_ENOUGH_ENTER_TICKET);
  // The lock is taken only after the price check, so a refused player can tap again once they have
  // the gold.
  if (!std::exchange(bDisableButton_, true)) OnStartCallBack.Raise();
}

void NationOccupyBattleReadyUI::Bind(Binder& layout) {
  NationBattleReadyUI::Bind(layout);
  layout.Field("rewardImg_", rewardImg_);
}

void NationOccupyBattleReadyUI::ShowReward(int regionIndex) {
  rewardImg_->SetPicture(PicturePaths::NationToken(TokenNationOf(regionIndex)));
}

}  // namespace Vask
