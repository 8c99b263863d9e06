/*
 * Draws seeds, secrets and user ids from OpenSSL's random generator and hashes secrets with
 * SHA-256, throwing when OpenSSL reports a failure.
 */
#include "server/base/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Server {

uint64_t NewSeed() {
  uint64_t bits = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
    throw std::runtime_error("the system gives no random numbers");
  }
  return bits;
}

std::string NewSecret() { return fmt::format("{:016x}{:016x}", NewSeed(), NewSeed()); }

std::string NewUserId() {
  constexpr uint64_t kLowest = 100'000'000'000;
  static_assert(kUserIdLength == 12);
  // The remainder is at most 899'999'999'999, so ids run from 100'000'000'000 to 999'999'999'999
  // and never need a leading zero.
  return std::to_string(kLowest + NewSeed() % (9 * kLowest));
}

std::string HashOf(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data()) == nullptr) {
    throw std::runtime_error("the system cannot hash");
  }
  // The format applies to each byte, so 0x0a gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Server
