#pragma once

#include <chrono>
#include <functional>

namespace Server {

/// Where both servers read the time that their deadlines and allowances are held to: the machine's steady clock, or
/// one that a test moves. Called from the servers' threads.
using SteadyTime = std::function<std::chrono::steady_clock::time_point()>;

}  // namespace Server
