#pragma once

#include <cstdint>
#include <string>

#include "core/files/LocalFiles.h"

namespace Testing {

/// A progress file as the game writes it of one daily quest, but whose day list names that quest `times` over, in five
/// bytes each time; with `sharedArray`, the other list is that same array. A reader builds a copy each time.
inline std::string RepeatedQuests(std::uint32_t times, bool sharedArray = false) {
  const auto int32 = [](std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
  };
  // The writer numbers the lists 3 and 4, their arrays 5 and 6, and the quest 7.
  const auto list = [&](std::uint32_t array, std::uint32_t size) {
    return "\x09" + int32(array) + int32(size) + int32(size);
  };
  const std::string arrayStart = "\x07" + int32(5) + '\0' + int32(1);
  const std::string quest = "\x09" + int32(7);

  std::string bytes =
      *Vask::EncodeAchieve({.myDayQuestList_ = {Vask::MyQuestData::Of({.id = 1, .conditionValue1 = 9})}});
  const auto replace = [&](const std::string& from, const std::string& to) {
    bytes.replace(bytes.find(from), from.size(), to);
  };
  replace(list(5, 1), list(5, times));
  if (sharedArray) replace(list(6, 0), list(5, times));
  replace(arrayStart + int32(1), arrayStart + int32(times));
  std::string references;
  for (std::uint32_t i = 0; i < times; ++i) references += quest;
  replace(quest, references);
  return bytes;
}

}  // namespace Testing
