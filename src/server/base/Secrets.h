#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What must not be guessed. None of it comes from the seeded `Dice`.
namespace Server {

/// Every user id has this many digits, so one can be told from the bytes that follow it.
constexpr size_t kUserIdLength = 12;

/// 128 random bits in hexadecimal: a login token, a guest's key or a match id.
std::string NewSecret();
std::string NewUserId();
uint64_t NewSeed();

/// The form in which a secret is stored.
std::string HashOf(std::string_view secret);

}  // namespace Server
