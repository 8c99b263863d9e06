// The part of the result screen for history and general stages.
#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/results/DeckReport.h"
#include "battle/ui/results/ResultUI.h"
#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/RewardSlotControl.h"
#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

std::string StageTitle(int kindTextId, int subjectTextId) {
  return fmt::format("{} - {} - {}", LocalText(DataMgr::TEXT_HISTORY_TITLE), LocalText(kindTextId),
                     LocalText(subjectTextId));
}

}  // namespace

void ResultUI::BindStage(Binder& layout) {
  layout.Field("stageTitleText_", stageTitleText_);
  layout.Field("stageReport_", stageReport_);
  layout.Field("historySlot_", historySlot_);
  layout.Field("historyResultInfoTexts_", historyResultInfoTexts_);
  layout.Field("historyRewardIcon_", historyRewardIcon_);
  layout.Field("historyEnemyCardDeckSlots_", historyEnemyCardDeckSlots_);
  layout.Field("historyActNameText_", historyActNameText_);
  layout.Field("historyActDescText_", historyActDescText_);
  layout.Field("historyStageNameText_", historyStageNameText_);
  layout.Field("historyStageDescText_", historyStageDescText_);
  layout.Field("nextStageButton_", nextStageButton_);
  layout.Field("generalSlot_", generalSlot_);
  layout.Field("generalResultInfoTexts_", generalResultInfoTexts_);
  layout.Field("generalEnemyCardDeckSlots_", generalEnemyCardDeckSlots_);
  layout.Field("generalProgressText_", generalProgressText_);
  layout.Field("generalGetTicketCntText_", generalGetTicketCntText_);
  layout.Field("generalPlayCntText_", generalPlayCntText_);
  layout.Field("generalPlayDescText_", generalPlayDescText_);
}

void ResultUI::ShowStage(bool won) {
  const MyInfo& player = DataMgr::Instance().myInfo_g;
  const bool history = DataMgr::Instance().bStageHistoryMode_g;
  const DeckScore score = DeckScore::OfBothLanes();
  stageReport_->ShowPlayer(player.myNickName_, player.myNation_, player.pvpRankTier_);
  stageReport_->ShowScore(score);
  // More than display: every call reports the kills again, so call ShowStage once per battle.
  BattleMainMgr::ReportMission(history ? MissionType::StoryStageEnemyKillCnt : MissionType::GeneralStageEnemyKillCnt,
                               score.Kills());
  historySlot_->SetActive(history);
  generalSlot_->SetActive(!history);
  history ? ShowHistoryStage(won) : ShowGeneralStage(won);
}

// Title, gains and the button need no table row and are set first; when the stage is not in the
// table, the rest of the panel stays as it was.
void ResultUI::ShowHistoryStage(bool won) {
  const DataMgr& data = DataMgr::Instance();
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  // Nation texts are reached by offset, so their ids must stay consecutive: nation 0 gives
  // TEXT_NATION_1 itself, nation 2 the id two above it.
  stageTitleText_->SetText(StageTitle(DataMgr::TEXT_HISTORY_STAGE, DataMgr::TEXT_NATION_1 + data.myInfo_g.myNation_));
  const char* essence = !won ? "+0" : battle.resultGetPopularToken_ ? "+1" : "0";
  ShowRewards(historyResultInfoTexts_, essence, FormatGain(battle.resultGetSilver_));
  // A loss with a further stage ahead leaves the button visible but without response; where no
  // stage follows it is hidden even on a win.
  nextStageButton_->SetInteractable(won);
  nextStageButton_->SetActive(HasNextHistoryStage());

  const StageStoryEntity* stage = data.GetStageStory(data.stageId_g);
  if (stage == nullptr) return;
  ShowStageReward(*stage);
  // The shorter list sets the bound: three decks on five slots fill the first three and leave two
  // untouched, while of seven decks the last two are not shown.
  for (size_t i = 0; i < std::min(stage->EnemyCardDecks.size(), historyEnemyCardDeckSlots_.size()); ++i) {
    historyEnemyCardDeckSlots_[i]->SetCardDeckInfo(data.GetGeneral(stage->EnemyCardDecks[i]));
  }
  historyActNameText_->SetText(fmt::format("Act {}", stage->ActIndex));
  historyActDescText_->SetTextId(stage->ActDescLocalId);
  historyStageNameText_->SetTextId(stage->NameLocalId);
  historyStageDescText_->SetTextId(stage->DescLocalId);
}

void ResultUI::ShowStageReward(const StageStoryEntity& stage) {
  // The stage pays by mail, and only the first time: the battle itself earns no silver here.
  const DataMgr& data = DataMgr::Instance();
  // The difficulty serves as an index into the stage's reward ids. With three ids, 0 to 2 look up
  // a reward and 3 yields null, which leaves icon and text unchanged.
  const size_t difficulty = data.stageHistoryDifficulty_g;
  const RewardEntity* reward =
      difficulty < stage.RewardId.size() ? data.GetReward(stage.RewardId[difficulty]) : nullptr;
  if (reward == nullptr) return;
  historyRewardIcon_->SetPicture(RewardIcon(*reward));
  // Written after ShowRewards has run on the same list of texts, so this value stands. The icon
  // above is set on repeat clears too.
  historyResultInfoTexts_[2]->SetText(BattleMainMgr::Instance()->resultFirstClear_ ? FormatGain(RewardCount(*reward))
                                                                                   : "0");
}

void ResultUI::ShowGeneralStage(bool won) {
  const DataMgr& data = DataMgr::Instance();
  ShowRewards(generalResultInfoTexts_, "", FormatGain(BattleMainMgr::Instance()->resultGetSilver_));
  generalGetTicketCntText_->SetText(FormatGain(GameConstants::GeneralStageTicket));
  const StageGeneralEntity* stage = data.GetStageGeneral(data.stageId_g);
  // A missing stage and a missing leader both end as null here, and then neither title nor record
  // is written, while the gains above stay shown.
  const GeneralEntity* leader = stage != nullptr ? data.GetGeneral(stage->LeadGeneralId) : nullptr;
  if (leader == nullptr) return;
  stageTitleText_->SetText(StageTitle(DataMgr::TEXT_HISTORY_GENERAL, leader->nameLocalId));
  generalEnemyCardDeckSlots_->SetCardDeckInfo(leader);
  ShowRecordAgainst(*leader, won);
}

void ResultUI::ShowRecordAgainst(const GeneralEntity& leader, bool won) {
  const auto& counts = DataMgr::Instance().myInfo_g.myStageGeneralPlayCnt_;
  // The map is read through a const reference and at() throws for an absent key, hence the
  // contains() test; a general without an entry counts as 0.
  const int count = counts.contains(leader.id) ? counts.at(leader.id) : 0;
  // 100.0 keeps the division fractional: 1 of 8 gives 12.5, where integers would give 12. Nothing
  // here caps the result at 100.
  generalProgressText_->SetText(FormatDecimal(100.0 * count / GameConstants::MAX_GENERAL_PLAY_CNT, 2, 3) + "%");
  generalPlayCntText_->SetText(won ? std::to_string(count) + LocalText(DataMgr::TEXT_RESULT_GENERAL_SUCCESS)
                                   : LocalText(DataMgr::TEXT_RESULT_GENERAL_FAIL));
  // Two conditions must hold: a win now or a count above 0, and at least one user flag set. A loss
  // with a count of 2 and allUser 1 is available; a win with both flags 0 is not.
  const bool available = (won || count > 0) && (leader.useUser != 0 || leader.allUser != 0);
  generalResultInfoTexts_[0]->SetTextId(available ? DataMgr::TEXT_POSSIBLE_BUY : DataMgr::TEXT_IMPOSSIBLE_BUY);
  generalPlayDescText_->SetTextId(available ? DataMgr::TEXT_AVAILABLE_BUY_DESC : DataMgr::TEXT_IMPOSSIBLE_BUY_DESC);
}

}  // namespace Vask
