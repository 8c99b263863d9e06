#pragma once

#include <string>
#include <string_view>

namespace Vask {

/// Where each stored account's mission progress lies on the device. Each account has a file of its own, named from
/// its server's name and its user id together, so that a login moves no file and nothing that happens to the settings
/// hands one account's progress to another.
namespace AccountProgress {

/// The file of that account's progress: "/progress-" and 32 hexadecimal digits.
std::string FileOf(std::string_view server, std::string_view userId);

/// After a login, before the settings of the account that logged in change, for they tell whose the files of an older
/// game are: the game counts this account's progress from then on. `claimsOlderKey` when this login is the one that
/// shows which server an older game's key is of.
void Enter(std::string_view userId, bool claimsOlderKey);

/// Deletes the progress of an account that this server has deleted, and of no other, before its settings are deleted.
/// `erasesOlderKey` when it was an older game's key that waited for its server, which this one then was.
void Erase(std::string_view userId, bool erasesOlderKey);

/// Whether a setting is one of the progress's, which stays when an account's settings are deleted.
bool KeepsSetting(std::string_view key);

}  // namespace AccountProgress
}  // namespace Vask
