/*
 * Computes an HMAC with SHA-256 through OpenSSL and returns it as lowercase hexadecimal text, or
 * throws when the library fails.
 */
#include "platform/CryptoHashing.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Platform {

std::string CryptoHashing::KeyedHash(std::string_view key, std::string_view message) const {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length) == nullptr) {
    throw std::runtime_error("the system cannot hash");
  }
  // Takes the 32 bytes written, not the whole buffer; two digits a byte make 64 characters.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

}  // namespace Platform
