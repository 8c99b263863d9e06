/*
 * Fills the recycled rows of both nation rankings. ScrollCellIndex takes its row from the popup
 * that the subclass names, draws the player, and leaves the reward to the subclass's ShowReward.
 * Since a cell is used again for other rows, what a row lacks has to be cleared, not merely
 * skipped.
 */
#include "lobby/nation/NationRankListItemControl.h"

#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationStateUI.h"
#include "lobby/nation/NationSuppressUI.h"

namespace Vask {
namespace {

constexpr int kNoReward = -1;

/// Despite their names the columns are not days: they go by pair of regions, or by uprising.
int RewardIdIn(const NationRewardEntity* row, int column) {
  // A rank without a reward row ends up as kNoReward, which shows an empty count.
  if (row == nullptr) return kNoReward;
  // Column 2 gives Day3RewardID: for occupy that is regions 4 and 5, for suppress the uprising
  // with index 2. at() throws for a column outside 0 to 6.
  return std::array{row->Day1RewardID, row->Day2RewardID, row->Day3RewardID, row->Day4RewardID,
                    row->Day5RewardID, row->Day6RewardID, row->Day7RewardID}
      .at(column);
}

}  // namespace

void NationRankListItemControl::Bind(Binder& layout) {
  layout.Field("rankingText_", rankingText_);
  layout.Field("nickNameText_", nickNameText_);
  layout.Field("rankKillText_", rankKillText_);
  layout.Field("rewardCntText_", rewardCntText_);
  layout.Field("nationImg_", nationImg_);
  layout.Field("rewardImg_", rewardImg_);
}

void NationRankListItemControl::ScrollCellIndex(int idx) {
  const std::vector<OccupyRankingData>& rows = Popup().RankingList();
  if (idx >= std::ssize(rows)) return;  // a reply has shortened them, and the list does not know yet
  const OccupyRankingData& row = rows[idx];
  rankingText_->SetText(std::to_string(row.rank_));
  nickNameText_->SetText(row.nickName_);
  rankKillText_->SetText(FormatAmount(row.killCnt_));
  nationImg_->SetPicture(PicturePaths::NationEmblem(row.nation_));
  ShowReward(row);
}

void NationRankListItemControl::ShowRewardCount(int rewardId) {
  const RewardEntity* reward = DataMgr::Instance().GetReward(rewardId);
  // The empty text wipes the count that an earlier row left in this cell.
  rewardCntText_->SetText(reward != nullptr ? fmt::format("+{}", reward->rewardValue) : "");
}

const NationStateUI& OccupyRankListItemControl::Popup() const {
  return *LobbyUI::Instance()->nationOccupyUI_->stateUI_;
}

void OccupyRankListItemControl::ShowReward(const OccupyRankingData& row) {
  // The ranking over all regions belongs to no pair, so it has neither a token nor a reward
  // column. Returning early keeps kAllRegions away from TokenNationOf and RegionPair.
  const bool paysReward = row.region_ != OccupyRankingData::kAllRegions;
  rewardImg_->SetActive(paysReward);
  if (!paysReward) return ShowRewardCount(kNoReward);
  rewardImg_->SetPicture(PicturePaths::NationToken(TokenNationOf(row.region_)));
  // The rank picks the table row and the pair of regions the column. The region is the row's own,
  // set when its list was requested, so it doesn't depend on the tab now open.
  ShowRewardCount(RewardIdIn(DataMgr::Instance().GetNationOccupyReward(row.rank_), RegionPair(row.region_)));
}

const NationStateUI& SuppressRankListItemControl::Popup() const {
  return *LobbyUI::Instance()->nationSuppressUI_->nationSuppressStateUI_;
}

void SuppressRankListItemControl::ShowReward(const OccupyRankingData& row) {
  ShowRewardCount(RewardIdIn(DataMgr::Instance().GetNationSuppressReward(row.rank_), row.region_));
}

}  // namespace Vask
