#pragma once

#include <iosfwd>

#include "app/pilot/Pilot.h"

namespace App {

/// The pilot's protocol (docs/pilot.md): answers each line of `commands` with one line of JSON, until they end.
/// A wrong command is only refused; a failure of the game itself is answered and then thrown on.
void ServeCommands(Pilot& pilot, std::istream& commands, std::ostream& answers);

}  // namespace App
