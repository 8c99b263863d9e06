/*
 * Stores the side and general that every strategy searches by.
 */
#include "skills/targeting/TargetingBase.h"

namespace Vask {

void TargetingBase::SetTargeting(bool bNetworkPlay, int ownerId) {
  bNetworkPlay_ = bNetworkPlay;
  ownerId_ = ownerId;
}

}  // namespace Vask
