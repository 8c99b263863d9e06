/*
 * Fetches a player's profile and shows it. ShowUI sends the request and notes whether the id is
 * the player's own. OnUserInfo turns two failure codes into messages; otherwise it reads the reply
 * into a Profile, opens the screen and has ShowPlayer and ShowRecords fill it.
 */
#include "title/profile/UserInfoUI.h"

#include <cmath>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kBadRequest = 1;
constexpr int kNoSuchPlayer = 3;

/// In whole percent; a half goes to the even neighbour.
int WinRate(int wins, int losses) {
  // The sum is taken in 64 bits, because two large int counts could overflow an int.
  const int64_t battles = int64_t{wins} + losses;
  // A player without battles gets 0, which also avoids a division by zero.
  if (battles < 1) return 0;
  // 1 win and 7 losses make 12.5, which becomes 12; 3 wins and 5 losses make 37.5, which becomes
  // 38.
  return static_cast<int>(std::nearbyint(static_cast<float>(wins) / static_cast<float>(battles) * 100));
}

}  // namespace

// Holds the fields that the screen shows; it is defined here because the header only declares its
// name.
struct UserInfoUI::Profile {
  explicit Profile(const Reply& reply)
      : nickName(reply.String("nickName")),
        nation(reply.Index("nation", NationType::MAX)),
        level(reply.Int("accountLevel")),
        rankPoint(reply.Int("pvpRankPoint")),
        bestRankPoint(reply.Int("maxPVPRankPoint")),
        wins(reply.Count("pvpWinCnt")),
        losses(reply.Count("pvpLoseCnt")),
        bestWave(reply.Int("maxCoOpWave")),
        generals(reply.Int("generalKind")),
        criticalDamage(reply.Int("criticalDamage")) {}

  std::string nickName;
  int nation;
  int level;
  int rankPoint;
  int bestRankPoint;
  int wins;
  int losses;
  int bestWave;
  int generals;
  int criticalDamage;
};

void UserInfoUI::Bind(Binder& layout) {
  layout.Field("nickNameText_", nickNameText_);
  layout.Field("ranknameText_", ranknameText_);
  layout.Field("rankPointText_", rankPointText_);
  layout.Field("levelText_", levelText_);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("nationEmblem_", nationEmblem_);
  layout.Field("rankIcon_", rankIcon_);
  layout.Field("playerRecodeInfoTexts_", playerRecodeInfoTexts_);
  layout.Tap("OnRepotButton", &UserInfoUI::OnRepotButton);
  layout.Tap("OnCloseButton", &UserInfoUI::OnCloseButton);
}

void UserInfoUI::ShowUI(const std::string& userId) {
  // Whether the profile is the player's own is settled here and handed through to OnUserInfo as
  // isMydata.
  Request(&Api::userProfileApi)
      .Field("userID", userId)
      .Handling({kBadRequest, kNoSuchPlayer})
      .IgnoringOtherCodes()
      .Send(this, &UserInfoUI::OnUserInfo, userId == DataMgr::Instance().userID_g);
}

void UserInfoUI::OnUserInfo(const Reply& reply, bool isMydata) {
  if (reply.Result() == kBadRequest) return Outcomes::ReportError(kBadRequest);
  if (reply.Result() == kNoSuchPlayer) return ShowToast(DataMgr::TEXT_USER_INFO_ERROR);

  Profile profile(reply);
  // One's own profile shows the critical damage that the game has at hand, in place of the figure
  // in the reply.
  if (isMydata) profile.criticalDamage = DataMgr::Instance().totalCriticalDamage_g;
  SetOpen(true);
  ShowPlayer(profile);
  ShowRecords(profile);
}

void UserInfoUI::ShowPlayer(const Profile& profile) {
  DataMgr& data = DataMgr::Instance();
  nickNameText_->SetText(profile.nickName);
  levelText_->SetText(std::to_string(profile.level));
  nationIcon_->SetColor(data.GetNationColor(profile.nation));
  nationEmblem_->SetPicture(PicturePaths::NationEmblem(profile.nation));

  const int tier = MyInfo::GetEnemyRankTier(profile.rankPoint);
  // A tier without a row in the table leaves the rank name as it was.
  if (const PvpTierEntity* row = data.GetPvpTier(tier)) ranknameText_->SetTextId(row->nameLocalId);
  rankIcon_->SetPicture(PicturePaths::TierPair(GetRankIconIndex(tier)));
  rankPointText_->SetText(FormatAmount(profile.rankPoint));
}

void UserInfoUI::ShowRecords(const Profile& profile) {
  // The order must match the texts bound as playerRecodeInfoTexts_, which has six places: a
  // seventh value would be written past its end.
  const std::array values{
      std::to_string(profile.wins),        fmt::format("{}%", WinRate(profile.wins, profile.losses)),
      FormatAmount(profile.bestRankPoint), FormatAmount(profile.bestWave),
      FormatAmount(profile.generals),      FormatAmount(profile.criticalDamage) + "%"};
  for (size_t row = 0; row < values.size(); ++row) playerRecodeInfoTexts_[row]->SetText(values[row]);
}

void UserInfoUI::OnRepotButton() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

void UserInfoUI::OnCloseButton() {
  PlaySound(Sounds::kButton);
  SetOpen(false);
}

}  // namespace Vask
