#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/Nrbf.h"
#include "core/records/MyAchieve.h"
#include "core/records/ReplayInfo.h"
#include "engine/device/Storage.h"

// The bytes of the two local files. Decoding gives a whole record or throws a `Nrbf::FormatError`; encoding gives the
// bytes that decoding takes back whole, or nothing.
namespace Vask {

/// The most quests, of both lists, that decoding builds. A file may name one quest, or one list, many times over, and
/// each time is a copy; a file that names more is refused before any is made. It is hundreds of times the missions of
/// the game, and few enough that a record of them all, each with its own mission, is written within a file.
inline constexpr std::size_t kMostQuests = std::size_t{1} << 16;

/// A command that is not the first of its class takes this much of a file: its record and the list's reference to it.
inline constexpr std::size_t kCommandBytes = 48;
/// The most commands that decoding builds: as many as the largest file holds, written one by one as the game writes
/// them, so that every replay that the game writes reads.
inline constexpr std::size_t kMostCommands = Engine::Storage::kLargestFile / kCommandBytes;

/// Empty when its reader would refuse the file: more than `kMostQuests`, or more bytes than `Storage::kLargestFile`.
std::optional<std::string> EncodeAchieve(const MyAchieve& achieve);
MyAchieve DecodeAchieve(std::string_view bytes);
/// With a smaller bound, which a check reaches with a small file.
MyAchieve DecodeAchieveUpTo(std::string_view bytes, std::size_t mostQuests);

/// Commands that are out of range are left out, since they would make the file unreadable. Empty, as the other, for
/// more than `kMostCommands` or a file too large.
std::optional<std::string> EncodeReplay(const ReplayInfo& replay);
ReplayInfo DecodeReplay(std::string_view bytes);
ReplayInfo DecodeReplayUpTo(std::string_view bytes, std::size_t mostCommands);

}  // namespace Vask
