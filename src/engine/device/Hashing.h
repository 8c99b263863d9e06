#pragma once

#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace Engine {

/// Keyed hashes, for a key to one party that must tell nothing of the secret it is made from, nor of the key to
/// another party.
class Hashing : public Service<Hashing> {
 public:
  virtual ~Hashing() = default;

  /// HMAC-SHA-256 of the message under the key, in lower-case hexadecimal.
  virtual std::string KeyedHash(std::string_view key, std::string_view message) const = 0;
};

}  // namespace Engine
