#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/net/JsonObject.h"
#include "engine/base/Math.h"

namespace Vask {

/// Reads a packet of the peer, who is not trusted. Each operation takes the number of an argument, 1 for "arg1", and
/// throws `ReadError` unless it holds what the name says.
class PacketReader {
 public:
  /// The smallest and the largest value.
  struct Range {
    int min;
    int max;
  };
  static const Range kAny, kCount, kSlot, kDeckIndex, kStars, kLevel, kBossId;

  explicit PacketReader(std::string_view json) : json_(json) {}

  int Number() const { return Whole("cmd", kAny); }
  /// The argument names the matched user.
  void ExpectPeer(int arg) const;

  int Int(int arg, Range range) const;
  /// No more than a board has slots.
  std::vector<int> Ints(int arg, Range range) const;
  /// Exactly `count` of them.
  std::vector<int> Ints(int arg, Range range, size_t count) const;
  std::vector<std::int64_t> Totals(int arg, size_t count) const;
  /// Three arguments, which name a place near the field.
  Engine::Vec2 Position(int firstArg) const;

 private:
  int Whole(std::string_view key, Range range) const;
  std::vector<std::int64_t> Numbers(int arg, std::int64_t min, std::int64_t max) const;

  JsonObject json_;
};

}  // namespace Vask
