#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/RewardRows.h"

namespace Vask {

/// One reward of a mail: a row of the reward table, or a type with an amount.
struct RewardData {
  std::optional<RewardEntity> rewardInfo_;
  RewardType rewardType_ = RewardType::TableRow;
  int rewardCnt_ = 0;
  int isGainReward_ = 0;
};

/// A mail that waits to be claimed.
struct MailData {
  int mailId_ = 0;
  int type_ = 0;
  std::string content_;
  std::int64_t date_ = 0;  ///< seconds until it expires
  std::vector<RewardData> rewardList_;
};

}  // namespace Vask
