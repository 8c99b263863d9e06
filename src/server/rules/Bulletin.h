#pragma once

#include <array>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/GameTables.h"

namespace Server {

/// What the operator publishes: notices, buff events and coupons. docs/server.md describes the file.
struct Bulletin {
  /// One text in each `Vask::LanguageType`.
  using Wording = std::array<std::string, 5>;

  /// The days on which something holds, both ends included.
  struct Span {
    int first = 0;
    int last = std::numeric_limits<int>::max() - 1;

    bool Holds(int day) const { return first <= day && day <= last; }
  };

  struct Notice {
    Span days;
    Wording title;
    Wording content;
    bool front = false;  ///< also pops up over the lobby
    std::string banner;  ///< a web address, a key of `banners`, or empty
    std::string link;
  };

  struct BuffEvent {
    Span days;
    int id = 0;
  };

  struct Coupon {
    Span days;
    std::string code;  ///< as `CouponKey` gives it
    std::vector<RewardEntity> rewards;
  };

  std::vector<Notice> notices;
  std::vector<BuffEvent> buffEvents;
  std::vector<Coupon> coupons;
  /// The pictures that the server hands out itself, by their path below its base address.
  std::map<std::string, std::string, std::less<>> banners;
};

/// Reads the data folder's bulletin.json or, without one, the shipped file. Throws an error that names the file.
Bulletin LoadBulletin(const std::filesystem::path& dataDir, const std::filesystem::path& assets,
                      const Vask::GameTables& tables);

/// A code without the case and the white space around it, which do not count.
std::string CouponKey(std::string_view code);

}  // namespace Server
