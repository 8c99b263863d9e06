/*
 * Draws a reward either as a general's card or as a single icon, with a count beside it. CardOf
 * makes that choice for both RewardIcon and the slot: a general means the card pictures, null
 * means the path from IconOf. The three setters build on each other, from SetReward with a given
 * count up to SetTierReward.
 */
#include "core/views/RewardSlotControl.h"

#include "core/DataMgr.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr const char* kUnknownIcon = "Icon/Gift";

/// The picture of every reward but a general's card.
std::string IconOf(const RewardEntity& reward) {
  using enum RewardType;
  const RewardType type = reward.rewardType;
  // The distance from the first type of a run becomes the picture's number, so the enum must keep
  // each run together and in the order of the pictures.
  const auto after = [type](RewardType first) { return static_cast<int>(type) - static_cast<int>(first); };
  if (type >= WeNationToken && type <= GunNationToken) return PicturePaths::NationToken(after(WeNationToken));
  if (type >= normalRandomCard && type <= legendRandomCard) {
    return "Icon/RandomCard" + std::to_string(after(normalRandomCard));
  }
  switch (type) {
    case Gold: return "Icon/Gold";
    case Silver: return "Icon/Silver";
    case Exp: return "Icon/Exp";
    case CardTicket: return "Icon/Ticket";
    case GameModeTicket: return "Icon/Stamina";
    case SuppressToken: return "Icon/Certificate";
    case PopularToken: return "Icon/Essence";
    case GotchaCardBox: {
      // For a box the reward value is an id, and the icon's path comes from the table row; an id
      // without a row gets the gift.
      const CardTicketBoxEntity* box = DataMgr::Instance().GetCardTicketBoxInfoById(reward.rewardValue);
      return box != nullptr ? box->ResourceIcon : kUnknownIcon;
    }
    default: return kUnknownIcon;
  }
}

// Null for any reward that is not a card, and also when the lookup finds no general. Such a card
// then falls through IconOf to the gift icon.
const GeneralEntity* CardOf(const RewardEntity& reward) {
  return reward.rewardType == RewardType::Card ? DataMgr::Instance().GetGeneral(reward.rewardValue) : nullptr;
}

}  // namespace

std::string RewardIcon(const RewardEntity& reward) {
  const GeneralEntity* general = CardOf(reward);
  return general != nullptr ? PicturePaths::Face(*general) : IconOf(reward);
}

int RewardCount(const RewardEntity& reward) {
  const bool valueIsAnId = reward.rewardType == RewardType::Card || reward.rewardType == RewardType::GotchaCardBox;
  if (!valueIsAnId) return reward.rewardValue;
  // The first value is the id here, so the count sits in the second, where 0 stands for one: 0
  // gives 1, 3 gives 3.
  return reward.rewardValueEx == 0 ? 1 : reward.rewardValueEx;
}

void RewardSlotControl::Bind(Binder& layout) {
  layout.Field("icon_", icon_);
  layout.Field("card_", card_);
  layout.Field("cardBack_", cardBack_);
  layout.Field("cardIcon_", cardIcon_);
  layout.Field("layoutImg_", layoutImg_);
  layout.Field("cntText_", cntText_);
}

void RewardSlotControl::SetReward(const RewardEntity& reward, std::string_view count) {
  ShowPicture(reward);
  cntText_->SetText(count);
}

void RewardSlotControl::SetMissionReward(const RewardEntity& reward) {
  SetReward(reward, std::to_string(RewardCount(reward)));
}

void RewardSlotControl::SetTierReward(const RewardEntity& reward) {
  SetMissionReward(reward);
  // Overwrites the count that SetMissionReward has just written, so it must come second.
  if (reward.rewardType == RewardType::GotchaCardBox) cntText_->SetText("1");
}

void RewardSlotControl::ShowPicture(const RewardEntity& reward) {
  const GeneralEntity* general = CardOf(reward);
  // Both parts are switched every time, because a cell drawn again may change from card to icon or
  // back.
  card_->SetActive(general != nullptr);
  icon_->SetActive(general == nullptr);
  if (general == nullptr) return icon_->SetPicture(IconOf(reward));
  cardBack_->SetPicture(PicturePaths::UnitBack(general->rank));
  cardIcon_->SetPicture(PicturePaths::Face(*general));
  layoutImg_->SetPicture(PicturePaths::UnitFrame(general->rank));
}

}  // namespace Vask
