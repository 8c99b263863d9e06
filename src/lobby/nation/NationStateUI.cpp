/*
 * Runs the ranking popups of both nation modes. Choosing a tab sets currentRegion_ and refreshes
 * the view; the player's own kills come at once from the shared state, while the ranking is
 * requested from the server. OnRankList stores the reply in rankingList_, and a delayed refill
 * then gives the scroll list its new length. The cells read rankingList_ by index, so its length
 * and the list's can differ for a moment.
 */
#include "lobby/nation/NationStateUI.h"

#include <utility>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "lobby/HelpPopups.h"

namespace Vask {
namespace {

constexpr float kRefillDelay = 0.1f;

std::vector<OccupyRankingData> ReadRanking(const Reply& reply, int region) {
  auto rows = reply.List("ranks", [region](const JsonObject& row) {
    return OccupyRankingData{.rank_ = row.Int("rank"),
                             .nickName_ = row.String("nickName"),
                             .userId_ = row.String("userID"),
                             .nation_ = row.Int("nation"),
                             .killCnt_ = row.Int64("contributiveness"),
                             .region_ = region};
  });
  // The cells pick an emblem by nation, so rows without a valid one go. The others keep the
  // server's rank: if the second of three is dropped, ranks 1 and 3 remain.
  std::erase_if(rows, [](const OccupyRankingData& row) { return !IsNation(row.nation_); });
  return rows;
}

}  // namespace

void NationStateUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("helpUI_", helpUI_);
  layout.Field("remainTimeText_", remainTimeText_);
  layout.Field("noRankText_", noRankText_);
  layout.Field("myKillText_", myKillText_);
  layout.Field("rankScroll_", rankScroll_);
  layout.Field("regionButtons_", regionButtons_);
  layout.Field("regionTexts_", regionTexts_);
  layout.Tap("OnHelpButton", &NationStateUI::OnHelpButton);
}

void NationStateUI::ShowUI() {
  SetOpen(true);
  timer_.Reset();
  UpdateTime();
  // ShowRegion is called directly, since ChooseRegion would ignore the region already current and
  // a reopened popup would keep its old ranking.
  ShowRegion(firstRegion_);
}

void NationStateUI::OnFixedStep() {
  // The mode's screen, beneath this one, counts the time down.
  if (timer_.Step()) UpdateTime();
}

void NationStateUI::UpdateTime() { remainTimeText_->SetText(FormatClock(Mode().remainTime)); }

void NationStateUI::OnHelpButton() {
  PlaySound(Sounds::kButton);
  helpUI_->ShowUI(true);
}

void NationStateUI::ChooseRegion(int index) {
  if (index == currentRegion_) return;
  PlaySound(Sounds::kButton);
  ShowRegion(index);
}

void NationStateUI::ShowRegion(int index) {
  currentRegion_ = index;
  for (int tab = 0; tab < std::ssize(regionButtons_); ++tab) {
    // Tabs count from 0 but regions from firstRegion_: if that were -1, tab 0 would stand for -1
    // and tab 3 for region 2.
    const bool chosen = firstRegion_ + tab == index;
    regionButtons_[tab]->SetSelected(chosen);
    regionTexts_.at(tab)->SetColor(chosen ? kBlack : kWhite);
  }
  // This comes last because the refresh depends on the new currentRegion_.
  UpdateView();
}

void NationStateUI::ShowMyKills(std::int64_t kills, int rank) {
  myKillText_->SetText(fmt::format("{} {}/ {}", LocalText(Mode().myKillsTextId), FormatAmount(kills),
                                   FormatText(LocalText(DataMgr::TEXT_CHALLENGE_RANK), rank)));
}

void NationStateUI::ShowMyKillsInRegion() {
  // The spans aren't bounds-checked, so currentRegion_ has to be a real region here, not
  // kAllRegions.
  ShowMyKills(Mode().myKills[currentRegion_], Mode().myRanking[currentRegion_]);
}

void NationStateUI::SendRankList(Request request, int region) {
  // The region travels with the request, so the reply's rows are marked with the region asked for
  // even if another tab has been chosen since.
  request.HandlingOtherCodes().Send(this, &NationStateUI::OnRankList, region);
}

void NationStateUI::OnRankList(const Reply& reply, int region) {
  if (!reply.Ok()) return rankingList_.clear();
  rankingList_ = ReadRanking(reply, region);
  noRankText_->SetText(rankingList_.empty() ? LocalText(DataMgr::TEXT_NO_RANK_USER) : "");
  // Until the refill the list still has its old length. If it had 50 rows and 20 arrived, a cell
  // asking for row 30 is stopped by the check in ScrollCellIndex.
  CallLater(kRefillDelay, &NationStateUI::ResetRankScroll);
}

void NationStateUI::ResetRankScroll() { rankScroll_->Refill(static_cast<int>(rankingList_.size())); }

void NationOccupyStateUI::Bind(Binder& layout) {
  NationStateUI::Bind(layout);
  layout.Field("regionRewardSlot_", regionRewardSlot_);
  layout.Field("regionRewardText_", regionRewardText_);
  layout.Field("regionRewardImgs_", regionRewardImgs_);
  layout.Tap("OnRegionStateButton", &NationOccupyStateUI::OnRegionStateButton);
  layout.Tap("OnNationButton", &NationOccupyStateUI::OnNationButton);
}

void NationOccupyStateUI::OnNationButton(int index) {
  if (std::exchange(currentNation_, index) == index) return;
  PlaySound(Sounds::kButton);
  UpdateNationKillCnt();
}

void NationOccupyStateUI::UpdateNationKillCnt() {
  const bool allRegions = currentRegion_ == OccupyRankingData::kAllRegions;
  regionRewardSlot_->SetActive(!allRegions);
  // The ranking over all regions has no token, so its reward slot is hidden. The kills are summed
  // over the regions, but the rank can't be derived from theirs and is kept separately as
  // totalRanking_.
  if (allRegions) {
    SendOccupyAllRankList();
    return ShowMyKills(TotalKills(Mode().myKills), DataMgr::Instance().nationOccupyInfo_g.totalRanking_);
  }

  SendOccupyRegionRankList(currentRegion_);
  const int token = TokenNationOf(currentRegion_);
  regionRewardText_->SetText(LocalText(DataMgr::TEXT_BATTLE_REWARD_LIST) + " : " +
                             LocalText(DataMgr::TEXT_WE_NATION_TOKEN + token));
  regionRewardImgs_->SetPicture(PicturePaths::NationToken(token));
  ShowMyKillsInRegion();
}

void NationOccupyStateUI::SendOccupyAllRankList() {
  SendRankList(Request(&Api::conquestAllRankListApi), OccupyRankingData::kAllRegions);
}

void NationOccupyStateUI::SendOccupyRegionRankList(int regionID) {
  // The id goes out as a request field and is also handed to OnRankList, which stamps it on the
  // rows.
  SendRankList(Request(&Api::conquestRegionRankListApi).Field("regionID", regionID), regionID);
}

void NationSuppressStateUI::Bind(Binder& layout) {
  NationStateUI::Bind(layout);
  layout.Tap("OnRegionButton", &NationSuppressStateUI::OnRegionButton);
}

void NationSuppressStateUI::UpdateRegionKillCnt() {
  // The player's own kills are already in the shared state, so they show without waiting for the
  // ranking requested next.
  ShowMyKillsInRegion();
  SendSuppressRegionRankList(currentRegion_);
}

void NationSuppressStateUI::SendSuppressRegionRankList(int suppressionType) {
  SendRankList(Request(&Api::suppressionRankListApi).Field("suppressionType", suppressionType), suppressionType);
}

}  // namespace Vask
