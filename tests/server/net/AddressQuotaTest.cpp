#include <gtest/gtest.h>

#include "server/net/AddressQuota.h"

namespace Testing {
namespace {

using Server::AddressQuota;
using std::chrono::seconds;

TEST(AddressQuota, EachAddressHasItsOwnTurnsWhichComeBackOneARefill) {
  AddressQuota quota(2, seconds(60));
  const AddressQuota::Time start{seconds(1'800'000'000)};
  for (int turn = 0; turn < 3; ++turn) quota.Spend("10.0.0.1", start);
  EXPECT_FALSE(quota.Allows("10.0.0.1", start + seconds(59)));
  EXPECT_TRUE(quota.Allows("10.0.0.2", start));
  EXPECT_TRUE(quota.Allows("10.0.0.1", start + seconds(60)));

  quota.Spend("10.0.0.1", start + seconds(60));
  EXPECT_FALSE(quota.Allows("10.0.0.1", start + seconds(60)));
  // A clock that goes back a day keeps the address waiting no longer than its turns take to come back.
  const AddressQuota::Time back = start - std::chrono::days(1);
  EXPECT_FALSE(quota.Allows("10.0.0.1", back));
  EXPECT_TRUE(quota.Allows("10.0.0.1", back + seconds(60)));
}

}  // namespace
}  // namespace Testing
