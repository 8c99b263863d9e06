/*
 * Reads seven whole numbers from a reply in the order that `Tokens` takes them; a missing key
 * throws `ReadError`.
 */
#include "core/net/Tokens.h"

#include "core/net/JsonObject.h"

namespace Vask {

Tokens ReadTokens(const JsonObject& reply) {
  return {reply.Int("weiRoyalLetter"),          reply.Int("shuRoyalLetter"),   reply.Int("wuRoyalLetter"),
          reply.Int("hanRoyalLetter"),          reply.Int("otherRoyalLetter"), reply.Int("suppressionCertificate"),
          reply.Int("essenceOfPublicSentiment")};
}

}  // namespace Vask
