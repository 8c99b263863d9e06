#pragma once

#include <stdexcept>

namespace Server {

/// The "result" of a reply. The low codes mean something of their own in each operation.
enum class Result {
  Ok = 0,
  Refused = 1,
  NoAccount = 1,
  NameTaken = 1,
  TooPoor = 2,
  BadName = 2,
  BadMission = 2,
  BadCoupon = 2,
  BadLink = 2,
  CouponUsed = 3,
  EarlierRewardFirst = 3,
  NoSuchPlayer = 3,
  NoEntriesLeft = 6,
  LoggedInElsewhere = 10,
  Malformed = 20,
  ServerFault = 21,
  TooManyJoins = 22,
};

/// Ends an operation with a result other than `Ok`, and undoes all that it has changed.
class Refusal : public std::runtime_error {
 public:
  /// The reason is for the log, so it never quotes the request.
  Refusal(Result result, const std::string& reason) : std::runtime_error(reason), result_(result) {}

  Result Code() const { return result_; }

 private:
  Result result_;
};

inline void Require(bool condition, const char* otherwise, Result result = Result::Refused) {
  if (!condition) throw Refusal(result, otherwise);
}

/// The row that a lookup has found; without one the request is refused.
template <class Row>
const Row& Known(const Row* row, Result result = Result::Refused) {
  if (row == nullptr) throw Refusal(result, "no table has that row");
  return *row;
}

}  // namespace Server
