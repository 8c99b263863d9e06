#pragma once

#include <cstddef>

namespace Server {

/// Lets this process hold at least `count` files and sockets at once, as far as the system's hard limit allows, and
/// warns when that is less. The usual soft limit of 1,024 is below what both servers' caps add up to.
void AllowOpenFiles(size_t count);

}  // namespace Server
