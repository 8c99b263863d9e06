/*
 * Shows the rankings of one season at a time. ShowUI fills in the player's own place and opens on
 * the present season; TurnSeason moves to a neighbouring one, outdates the lists and fetches the
 * current tab. A request carries the season it was sent for, so OnRanking can tell a late reply
 * from a current one.
 */
#include "events/rankings/RankingUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/util/Saturate.h"
#include "core/util/SeasonName.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/claims/Claims.h"
#include "events/rankings/MatchListCell.h"

namespace Vask {
namespace {

RankingData ReadPlayer(const JsonObject& entry) {
  return {entry.Int("rank"), entry.String("nickName"), entry.Int("score"), ReadTeamDeck(entry, "teamDeck")};
}

RankingCoopData ReadPair(const JsonObject& entry) {
  return {entry.String("nickName1"), ReadTeamDeck(entry, "teamDeck1"), entry.String("nickName2"),
          ReadTeamDeck(entry, "teamDeck2"), entry.Int("wave")};
}

}  // namespace

void RankingUI::Bind(Binder& layout) {
  MatchListsUI::Bind(layout);
  layout.Field("seasonIndexText_", seasonIndexText_);
  layout.Field("seasonNameText_", seasonNameText_);
  layout.Field("myPvpRankingText_", myPvpRankingText_);
  layout.Field("myPvpScoreText_", myPvpScoreText_);
  layout.Field("myPvpNickNameText_", myPvpNickNameText_);
  layout.Tap("OnSeasonLeftButton", &RankingUI::OnSeasonLeftButton);
  layout.Tap("OnSeasonRightButton", &RankingUI::OnSeasonRightButton);
}

void RankingUI::ShowUI() {
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  bDisableButton_ = false;
  myPvpRankingText_->SetText(std::to_string(me.pvpRanking_));
  myPvpScoreText_->SetText(FormatAmount(me.pvpRankTierPoint_));
  myPvpNickNameText_->SetText(me.myNickName_);
  // The season must be set before Open, whose fetch sends it.
  SetSeason(me.seasonIndex_);
  Open();
}

void RankingUI::TurnSeason(int step) {
  if (bDisableButton_) return;
  PlaySound(Sounds::kButton);
  const int season = SaturatingAdd(seasonIndex_, step);
  // With season 4 the present one, a step from 4 to 5 or from 1 to 0 ends here, before the buttons
  // are locked, as no reply would come to unlock them.
  if (season < 1 || season > DataMgr::Instance().myInfo_g.seasonIndex_) return;
  bDisableButton_ = true;
  SetSeason(season);
  Fetch(CurrentMode());
}

void RankingUI::SetSeason(int season) {
  // Compares with the season shown so far, so it has to run before the assignment below.
  if (season != seasonIndex_) OutdateLists();
  seasonIndex_ = season;
  seasonIndexText_->SetText(LocalText(DataMgr::TEXT_SEASON_PASS) + std::to_string(season));
  seasonNameText_->SetTextId(SeasonNameId(season));
}

void RankingUI::Fetch(Mode mode) {
  Request request(mode == kPvp ? &Api::pvpRankListApi : &Api::coopRankListApi);
  // OnRanking frees the season buttons when a reply arrives; the failure handler does so when the
  // request fails.
  HeedingRefusal(request)
      .Field("serverId", DataMgr::Instance().serverId_g)
      .Field("seasonID", seasonIndex_)
      .OnFailure([this] { bDisableButton_ = false; })
      .Send(this, &RankingUI::OnRanking, mode, seasonIndex_);
}

void RankingUI::OnRanking(const Reply& reply, Mode mode, int seasonID) {
  // A reply for a season since left is dropped before the unlocking, so that it does not free the
  // buttons while the newer request is under way.
  if (seasonID != seasonIndex_) return;
  // Comes before Accept, so that a refused reply frees the buttons too.
  bDisableButton_ = false;
  if (!Accept(reply)) return;
  if (mode == kPvp) {
    pvpRankingList_ = reply.OptionalList("ranks", ReadPlayer);
    ShowList(kPvp, pvpRankingList_.size());
  } else {
    coopRankingList_ = reply.OptionalList("ranks", ReadPair);
    ShowList(kCoop, coopRankingList_.size());
  }
}

}  // namespace Vask
