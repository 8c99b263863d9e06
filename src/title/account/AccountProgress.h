#pragma once

#include <string>
#include <string_view>

namespace Vask {

/// Where each stored account's mission progress lies on the device, and which file the game counts in once an account
/// has logged in.
namespace AccountProgress {

/// After a login, before the settings of the account that logged in change: the mission progress of the account that
/// logged in before is put away, and this one's is brought back. When either cannot be moved, the progress file stays
/// with its owner, and this account counts its progress on its shelf until a later login.
void Enter(std::string_view userId);

/// Deletes the mission progress of an account that the server has deleted, before its settings are deleted.
void Erase(std::string_view userId);

/// Whether a setting is one of the progress's, which stays when an account's settings are deleted.
bool KeepsSetting(std::string_view key);

}  // namespace AccountProgress
}  // namespace Vask
