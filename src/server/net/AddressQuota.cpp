/*
 * Keeps for each address the time at which its spent turns will have been refilled; the distance
 * from now to that time is its debt.
 */
#include "server/net/AddressQuota.h"

namespace Server {
namespace {

/// Addresses that have their turns back are forgotten once this many are remembered.
constexpr size_t kAddressesBeforeCleaning = 4096;

}  // namespace

std::chrono::seconds AddressQuota::Debt(const std::string& address, Time now) {
  const auto found = spent_.find(address);
  if (found == spent_.end()) return {};
  found->second = std::min(found->second, now + burst_ * refill_);
  return std::max(found->second - now, std::chrono::seconds{});
}

bool AddressQuota::Allows(const std::string& address, Time now) {
  // With a burst of 3 and a refill of 10 seconds, debts of 0, 10 and 20 pass, and 30 is refused.
  return Debt(address, now) + refill_ <= burst_ * refill_;
}

void AddressQuota::Spend(const std::string& address, Time now) {
  if (!Allows(address, now)) return;
  if (spent_.size() >= kAddressesBeforeCleaning) ForgetTheRefilled(now);
  spent_[address] = now + Debt(address, now) + refill_;
}

void AddressQuota::ForgetTheRefilled(Time now) {
  // An entry due by now means zero debt, the same as none.
  std::erase_if(spent_, [now](const auto& entry) { return entry.second <= now; });
}

}  // namespace Server
