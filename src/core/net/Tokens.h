#pragma once

#include <array>

#include "core/tables/GameTypes.h"

namespace Vask {

class JsonObject;

/// A number for each `TokenType`.
using Tokens = std::array<int, TokenType::MAX>;

/// The seven balances of a reply.
Tokens ReadTokens(const JsonObject& reply);

}  // namespace Vask
