// Feeds the readers of achieve.dat and replay.dat any bytes, and checks what they promise the player: neither crashes
// nor reads past its input, and what either reads comes back whole from what the game writes of it at its next save. The
// format can say a record in other bytes (spare room in a list, say), which that save drops: the game then keeps the
// file as it came beside, so only the record read need come back, not the bytes.
//
// Reading builds no more than its bound: a file may name one quest or command many times over, and each time is a copy,
// so a small bound, taken from the same bytes, refuses exactly the files that name more, and what it reads is what the
// game's bound reads.
//
// The same bytes also make a record of each kind, which must come back whole from what the game writes of it: the
// writer never writes a file that the reader refuses.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/files/LocalFiles.h"

namespace {

using namespace Vask;

/// Enough for a few quests or commands, and for a fuzzer to change them.
constexpr int kMostItems = 8;

void Require(bool holds) {
  if (!holds) std::abort();
}

/// What a decoder reads its next save writes back, in the bytes that the game writes and reads back as they are.
template <class Record>
void ExpectWrittenBack(std::string_view bytes, Record (*decode)(std::string_view),
                       std::optional<std::string> (*encode)(const Record&)) {
  Record record;
  try {
    record = decode(bytes);
  } catch (const Nrbf::FormatError&) {
    return;
  }
  // A file of this size names too few items for what they write to be refused.
  const std::optional<std::string> written = encode(record);
  Require(written && decode(*written) == record);
  Require(encode(decode(*written)) == written);
}

size_t ItemsOf(const MyAchieve& achieve) { return achieve.myDayQuestList_.size() + achieve.myAchieveQuestList_.size(); }
size_t ItemsOf(const ReplayInfo& replay) { return replay.replayCmdList_.size(); }

/// A smaller bound refuses exactly the files that name more items than it, however often they name the same one.
template <class Record>
void ExpectBounded(std::string_view bytes, size_t bound, Record (*decode)(std::string_view),
                   Record (*decodeUpTo)(std::string_view, size_t)) {
  std::optional<Record> whole;
  try {
    whole = decode(bytes);
  } catch (const Nrbf::FormatError&) {
  }
  try {
    const Record bounded = decodeUpTo(bytes, bound);
    Require(ItemsOf(bounded) <= bound && whole == bounded);
  } catch (const Nrbf::FormatError&) {
    Require(!whole || ItemsOf(*whole) > bound);
  }
}

MissionEntity MissionFrom(FuzzedDataProvider& input) {
  const auto next = [&] { return input.ConsumeIntegral<int>(); };
  return {
      next(), next(), next(), next(), static_cast<MissionCategory>(next()), next(), static_cast<MissionType>(next()),
      next(), next(), next(), next()};
}

/// Quests that share their mission with the one before now and then, as the game's own lists do.
std::vector<MyQuestData> QuestsFrom(FuzzedDataProvider& input) {
  std::vector<MyQuestData> quests(input.ConsumeIntegralInRange(0, kMostItems));
  for (size_t i = 0; i < quests.size(); ++i) {
    MyQuestData& quest = quests[i];
    quest.questId_ = input.ConsumeIntegral<int>();
    quest.questConditionType_ = static_cast<MissionType>(input.ConsumeIntegral<int>());
    quest.goalProgress_ = input.ConsumeIntegral<int>();
    quest.currentProgress_ = input.ConsumeIntegral<int>();
    quest.bGetReward_ = input.ConsumeBool();
    quest.bComplted_ = input.ConsumeBool();
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0: break;
      case 1: quest.questInfo_ = MissionFrom(input); break;
      case 2: quest.questInfo_ = i > 0 ? quests[i - 1].questInfo_ : std::nullopt; break;
    }
  }
  return quests;
}

CmdBase CommandFrom(FuzzedDataProvider& input) {
  // Mostly within range, so that most commands are kept.
  const auto small = [&] { return input.ConsumeIntegralInRange(-1, 31); };
  return {.cmdType_ = static_cast<CmdType>(input.ConsumeIntegralInRange(0, static_cast<int>(CmdType::MAX))),
          .frameIndex_ = input.ConsumeIntegral<int>(),
          .unitActivateFrameIndex_ = input.ConsumeIntegral<int>(),
          .slotIndex_ = small(),
          .slotIndexByCombineSource_ = small(),
          .deckIndex_ = small(),
          .enemyIndex_ = input.ConsumeIntegral<int>(),
          .unitClass_ = input.ConsumeIntegral<int>(),
          .bFastEnemy_ = input.ConsumeBool(),
          .bNetPlayer_ = input.ConsumeBool(),
          .bMixNetPlayerSource_ = input.ConsumeBool()};
}

ReplayInfo ReplayFrom(FuzzedDataProvider& input) {
  ReplayInfo replay{.randomSeed_ = input.ConsumeIntegral<int>()};
  const int commands = input.ConsumeIntegralInRange(0, kMostItems);
  for (int i = 0; i < commands; ++i) replay.replayCmdList_.push_back(CommandFrom(input));
  for (int& general : replay.myCardDeckSettings) general = input.ConsumeIntegral<int>();
  for (int& general : replay.enemyCardDeckSettings) general = input.ConsumeIntegral<int>();
  return replay;
}

void ExpectRecordsComeBack(FuzzedDataProvider& input) {
  const MyAchieve achieve{QuestsFrom(input), QuestsFrom(input)};
  const std::optional<std::string> progress = EncodeAchieve(achieve);
  Require(progress && DecodeAchieve(*progress) == achieve);

  ReplayInfo replay = ReplayFrom(input);
  const std::optional<std::string> written = EncodeReplay(replay);
  // Those would make the file unreadable, so they are not written.
  std::erase_if(replay.replayCmdList_, [](const CmdBase& command) { return !command.IsInRange(); });
  Require(written && DecodeReplay(*written) == replay);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // In a buffer of exactly its size, so that the sanitizer sees a read past its end.
  const auto copy = std::make_unique<char[]>(size);
  std::copy_n(data, size, copy.get());
  const std::string_view bytes(copy.get(), size);
  ExpectWrittenBack(bytes, DecodeAchieve, EncodeAchieve);
  ExpectWrittenBack(bytes, DecodeReplay, EncodeReplay);

  FuzzedDataProvider input(data, size);
  const auto bound = input.ConsumeIntegralInRange<size_t>(0, kMostItems);
  ExpectBounded(bytes, bound, DecodeAchieve, DecodeAchieveUpTo);
  ExpectBounded(bytes, bound, DecodeReplay, DecodeReplayUpTo);
  ExpectRecordsComeBack(input);
  return 0;
}
