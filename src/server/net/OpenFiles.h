#pragma once

#include <cstddef>

namespace Server {

/// Lets this process hold `count` files and sockets at once, or as many as the system's hard limit allows. Programs
/// call it at their start: the usual soft limit of 1,024 is below what both servers' caps add up to.
void RaiseOpenFiles(size_t count);

/// How many files and sockets this process may hold at once.
size_t OpenFilesAllowed();
/// How many it holds now.
size_t OpenFilesHeld();

}  // namespace Server
