#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>

namespace Server {

/// How often each client address may do something: `burst` times at once, then once more each `refill`. Should the
/// clock go back, an address waits no longer than it takes to get all its turns back.
class AddressQuota {
 public:
  using Time = std::chrono::sys_seconds;

  AddressQuota(int burst, std::chrono::seconds refill) : burst_(std::max(burst, 0)), refill_(refill) {}

  bool Allows(const std::string& address, Time now);
  /// Uses up one of the address's turns, if it has one.
  void Spend(const std::string& address, Time now);

 private:
  /// The moment at which the address will have all its turns again.
  using Refilled = Time;

  /// How long until the address has all its turns back.
  std::chrono::seconds Debt(const std::string& address, Time now);
  void ForgetTheRefilled(Time now);

  int burst_;
  std::chrono::seconds refill_;
  std::unordered_map<std::string, Refilled> spent_;
};

}  // namespace Server
