#pragma once

#include <string>
#include <string_view>

#include "core/files/Nrbf.h"
#include "core/records/MyAchieve.h"
#include "core/records/ReplayInfo.h"

// The bytes of the two local files. Decoding gives a whole record or throws a `Nrbf::FormatError`.
namespace Vask {

std::string EncodeAchieve(const MyAchieve& achieve);
MyAchieve DecodeAchieve(std::string_view bytes);

/// Commands that are out of range are left out, since they would make the file unreadable.
std::string EncodeReplay(const ReplayInfo& replay);
ReplayInfo DecodeReplay(std::string_view bytes);

}  // namespace Vask
