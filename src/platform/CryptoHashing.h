#pragma once

#include "engine/device/Hashing.h"

namespace Platform {

/// The keyed hashes of the system's cryptography library.
class CryptoHashing : public Engine::Hashing {
 public:
  std::string KeyedHash(std::string_view key, std::string_view message) const override;
};

}  // namespace Platform
