#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the player is shown when a server call goes wrong, in whichever scene. `Request` does this by itself; these
/// are for a handler that takes a code over.
namespace Vask::Outcomes {

/// The restart question, which restarts however it is closed.
void AskRestart();
/// A notice that quits however it is closed.
void NotifyAndQuit(std::string_view message);
/// The network error with its code, if there is one: a toast in the lobby. The title and the battle cannot go on
/// without their replies, so there it heads the restart question.
void ReportError(std::optional<int> code = std::nullopt);

/// That the account is blocked, why if that is given, and for how many more seconds.
std::string SanctionText(int seconds, std::optional<std::string> reason = std::nullopt);

/// Back to the logo scene, at normal speed.
void RestartGame();

}  // namespace Vask::Outcomes
