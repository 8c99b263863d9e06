#pragma once

// The two event lists, which both the lobby and the event screen ask for.
namespace Vask {

class Reply;

/// Takes in which milestones have been claimed, and the season's gold if the reply has it.
void ApplyCashEventList(const Reply& reply);
/// The last event of the list is the one that runs; with an empty list none does.
void ApplyBuffEventList(const Reply& reply);

}  // namespace Vask
