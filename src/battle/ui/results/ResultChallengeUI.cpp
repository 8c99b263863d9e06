/*
 * Fills the result screen for the occupy and suppress modes and updates the kill tallies held in
 * DataMgr. ShowResultUI picks the mode from one flag, writes rewards, buttons and the deck report,
 * adds the battle's kills to the current region, and only then draws each nation's share from the
 * updated tallies. Since the tallies are changed in place, each call counts the battle again. The
 * overloads of AddBattleKills and KillsInRegion hide that the two modes lay out their tables
 * differently.
 */
#include "battle/ui/results/ResultChallengeUI.h"

#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/results/DeckReport.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

using NationKills = std::array<std::int64_t, NationType::MAX>;

template <int kRegions>
bool IsInKnownRegion(const NationModeInfo<kRegions>& mode) {
  // The region indexes the tally arrays, so the functions below check it first. Both -1 and
  // kRegions are refused: nothing is added then, and the shares are all zero.
  return mode.currentBattleRegion_ >= 0 && mode.currentBattleRegion_ < kRegions;
}

void AddTo(std::int64_t& tally, int kills) { tally = SaturatingAdd(tally, kills); }

/// The lobby's tallies came before the battle; until the next list the battle is counted here, for the player and
/// for the player's nation.
void AddBattleKills(NationOccupyInfo& mode, int nation, int kills) {
  if (!IsInKnownRegion(mode)) return;
  AddTo(mode.myKillCnt_[mode.currentBattleRegion_], kills);
  // The player's own tally above grows even when the nation is not a valid one; only the nation's
  // table needs this check.
  if (IsNation(nation)) AddTo(mode.killsRegionStates_[nation][mode.currentBattleRegion_], kills);
}

void AddBattleKills(NationSuppressInfo& mode, int nation, int kills) {
  if (!IsInKnownRegion(mode)) return;
  AddTo(mode.myKillCnt_[mode.currentBattleRegion_], kills);
  // This table is indexed by region first and nation second, the reverse of the occupy table.
  if (IsNation(nation)) AddTo(mode.regionKillCntByNation_[mode.currentBattleRegion_][nation], kills);
}

NationKills KillsInRegion(const NationOccupyInfo& mode) {
  NationKills kills{};
  if (!IsInKnownRegion(mode)) return kills;
  // The nation is the outer index here, so the region's column has to be gathered one nation at a
  // time.
  for (size_t n = 0; n < kills.size(); ++n) kills[n] = mode.killsRegionStates_[n][mode.currentBattleRegion_];
  return kills;
}

NationKills KillsInRegion(const NationSuppressInfo& mode) {
  return IsInKnownRegion(mode) ? mode.regionKillCntByNation_[mode.currentBattleRegion_] : NationKills{};
}

}  // namespace

void ResultChallengeUI::Bind(Binder& layout) {
  layout.Field("resultUI_", resultUI_);
  layout.Field("restartButton_", restartButton_);
  layout.Field("nextText_", nextText_);
  layout.Field("titleText_", titleText_);
  layout.Field("waveCntText_", waveCntText_);
  layout.Field("challengeReport_", challengeReport_);
  layout.Field("resultInfoTexts_", resultInfoTexts_);
  layout.Field("nationTokenIcon_", nationTokenIcon_);
  layout.Field("suppressIcon_", suppressIcon_);
  layout.Field("recodeRateTexts_", recodeRateTexts_);
  layout.Field("recodeRateImgs_", recodeRateImgs_);
  layout.Field("myNationTexts_", myNationTexts_);
}

void ResultChallengeUI::ShowResultUI() {
  DataMgr& data = DataMgr::Instance();
  const MyInfo& player = data.myInfo_g;
  const bool occupy = data.bNationOccupyMode_g;
  resultUI_->SetActive(true);
  titleText_->SetText(NationBattleTitle());
  waveCntText_->SetText(std::to_string(BattleMainMgr::Instance()->resultWaveCnt_));
  ShowRewards(occupy);
  ShowButtons(occupy);

  const DeckScore score = DeckScore::OfBothLanes();
  challengeReport_->ShowPlayer(player.myNickName_, player.myNation_, player.pvpRankTier_);
  challengeReport_->ShowScore(score);
  // ShowScore has written the kills of both lanes; this replaces those under the cards with the
  // local board's alone. If a card killed 10 here and 5 on the other lane, it shows 10, while the
  // total above still includes all 15.
  challengeReport_->ShowCardKills(DeckScore::Of(false));

  // Watching a replay must not raise the tallies, so it adds zero, and the shares are still drawn.
  const int kills = data.bReplayMode_g ? 0 : score.Kills();
  // This has to come before ShowNationShares, or the bars would leave out the battle just fought.
  occupy ? AddBattleKills(data.nationOccupyInfo_g, player.myNation_, kills)
         : AddBattleKills(data.nationSuppressInfo_g, player.myNation_, kills);
  ShowNationShares(occupy ? KillsInRegion(data.nationOccupyInfo_g) : KillsInRegion(data.nationSuppressInfo_g));
}

void ResultChallengeUI::ShowRewards(bool occupy) {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  const int tokens = occupy ? battle.resultGetNationToken_ : battle.resultNationSuppressTokenType_;
  suppressIcon_->SetActive(!occupy);
  nationTokenIcon_->SetActive(occupy);
  nationTokenIcon_->SetPicture(PicturePaths::NationToken(battle.resultNationTokenType_));
  // Zero or less is shown as a plain "0", since FormatGain would put a plus sign before it.
  resultInfoTexts_[0]->SetText(tokens >= 1 ? FormatGain(tokens) : "0");
  resultInfoTexts_[1]->SetText("0");
  resultInfoTexts_[2]->SetText(FormatGain(battle.resultGetSilver_));
}

void ResultChallengeUI::ShowButtons(bool occupy) {
  const MyInfo& player = DataMgr::Instance().myInfo_g;
  const int stamina = occupy ? player.occupyStamina_ : player.suppressStamina_;
  const int price = occupy ? GameConstants::OccupyCashCost : GameConstants::SuppressCashCost;
  const int paidEntries = occupy ? player.occupyPayEnterCnt_ : player.suppressPayEnterCnt_;
  // Stamina or enough cash pays for another try, but the paid-entry count must be at least 1 in
  // either case. No stamina with cash equal to the price and a count of 1 shows the button; 3
  // stamina with a count of 0 hides it.
  restartButton_->SetActive((stamina >= 1 || player.cashGold_ >= price) && paidEntries >= 1);
  nextText_->SetTextId(occupy ? DataMgr::TEXT_CHALLENGE_RESULT_SELECT_OCCUPY
                              : DataMgr::TEXT_CHALLENGE_RESULT_SELECT_SUPPRESS);
}

void ResultChallengeUI::ShowNationShares(const NationKills& kills) {
  std::int64_t total = 0;
  // All nations are summed first, because each share needs the finished total.
  for (const std::int64_t ofNation : kills) total = SaturatingAdd(total, ofNation);
  for (int nation = 0; nation < NationType::MAX; ++nation) {
    myNationTexts_[nation]->SetActive(nation == DataMgr::Instance().myInfo_g.myNation_);
    recodeRateTexts_[nation]->SetText(FormatShare(kills[nation], total));
    // The bar takes the unrounded fraction: 1 kill of 8 fills 0.125 while the text says "12%".
    // Without any kills the bar is set to 0 instead of dividing by zero.
    recodeRateImgs_[nation]->SetValue(total > 0 ? static_cast<float>(kills[nation]) / static_cast<float>(total) : 0);
  }
}

}  // namespace Vask
