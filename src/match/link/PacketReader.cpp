/*
 * Reads arguments by number and checks them before the caller gets a value. Single numbers pass
 * through `Whole`; lists pass through `Numbers`, which bounds their length and values, and then
 * through `WithLength` where an exact count is asked for. What does not fit is turned away through
 * `JsonObject::Reject`, so a caller needs no checks of its own for type or range.
 */
#include "match/link/PacketReader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/DataMgr.h"

namespace Vask {
namespace {

/// World units; ten times the height of the field.
constexpr float kFarthestCoordinate = 100;

std::string Key(int arg) { return fmt::format("arg{}", arg); }

template <class T>
std::vector<T> WithLength(std::vector<T> values, size_t count, int arg) {
  if (values.size() != count) JsonObject::Reject(Key(arg), "has the wrong length");
  return values;
}

}  // namespace

const PacketReader::Range PacketReader::kAny{JsonObject::kMin, JsonObject::kMax};
const PacketReader::Range PacketReader::kCount{0, JsonObject::kMax};
// Both ends of a range are allowed values, hence the 1 taken off for indices that start at 0.
// Stars and levels start at 1 and reach their maximum.
const PacketReader::Range PacketReader::kSlot{0, DataMgr::MAX_UNIT_SPOT - 1};
const PacketReader::Range PacketReader::kDeckIndex{0, DataMgr::MAX_CARD_DECK_SLOT - 1};
const PacketReader::Range PacketReader::kStars{1, DataMgr::MAX_UNIT_STAR_LEVEL};
const PacketReader::Range PacketReader::kLevel{1, DataMgr::MAX_UNIT_LEVEL};
const PacketReader::Range PacketReader::kBossId{1, 5};

void PacketReader::ExpectPeer(int arg) const {
  const std::string key = Key(arg);
  // The id must be a JSON text; a bare number with the same digits is turned away.
  if (!json_.IsText(key) || json_.String(key) != DataMgr::Instance().matchUserID_g) {
    JsonObject::Reject(key, "does not name the peer");
  }
}

int PacketReader::Whole(std::string_view key, Range range) const {
  // A quoted number such as "5" is refused here, before `Int` can see it.
  if (json_.IsText(key)) JsonObject::Reject(key, "is a text");
  return json_.Int(key, range.min, range.max);
}

int PacketReader::Int(int arg, Range range) const { return Whole(Key(arg), range); }

std::vector<std::int64_t> PacketReader::Numbers(int arg, std::int64_t min, std::int64_t max) const {
  std::vector<std::int64_t> numbers = json_.Int64s(Key(arg));
  // This holds for every list, so a `count` above `MAX_UNIT_SPOT` could never be met.
  if (numbers.size() > DataMgr::MAX_UNIT_SPOT) JsonObject::Reject(Key(arg), "is too long");
  if (std::any_of(numbers.begin(), numbers.end(), [&](std::int64_t number) { return number < min || number > max; })) {
    JsonObject::Reject(Key(arg), "is out of range");
  }
  return numbers;
}

std::vector<int> PacketReader::Ints(int arg, Range range) const {
  const std::vector<std::int64_t> numbers = Numbers(arg, range.min, range.max);
  // Narrowing loses nothing, as the bounds just checked were themselves ints.
  return {numbers.begin(), numbers.end()};
}

std::vector<int> PacketReader::Ints(int arg, Range range, size_t count) const {
  return WithLength(Ints(arg, range), count, arg);
}

std::vector<std::int64_t> PacketReader::Totals(int arg, size_t count) const {
  // Totals may exceed an int but not be negative.
  return WithLength(Numbers(arg, 0, INT64_MAX), count, arg);
}

Engine::Vec2 PacketReader::Position(int firstArg) const {
  const auto coordinate = [this](int arg) {
    const float value = json_.Float(Key(arg));
    if (std::abs(value) > kFarthestCoordinate) JsonObject::Reject(Key(arg), "is off the field");
    return value;
  };
  // The value is thrown away, but the read still demands that the third argument is there and
  // within bounds. `Position(5)` checks "arg7" and then returns "arg5" and "arg6".
  coordinate(firstArg + 2);  // the field is flat
  return {coordinate(firstArg), coordinate(firstArg + 1)};
}

}  // namespace Vask
