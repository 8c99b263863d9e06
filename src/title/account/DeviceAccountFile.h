#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The text of the device-account file, apart from the files and the game, so that it can be tried alone: the id of
/// the device's account, 32 hexadecimal digits. The id is the secret from which each server's key is made.
namespace Vask::DeviceAccountFile {

inline constexpr size_t kIdLength = 32;

/// The id in lower case. As the game writes it, or with spaces, tabs and line ends around it as an editor may leave
/// them, or in capitals as a player may copy it; nothing else.
std::optional<std::string> ReadId(std::string_view text);

/// What the game writes for an id, which `ReadId` reads back as the same id.
std::string TextOf(std::string_view id);

}  // namespace Vask::DeviceAccountFile
