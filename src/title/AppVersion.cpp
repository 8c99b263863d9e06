/*
 * Hands out FIVE_BANNERS_VERSION as a view, without copying the text.
 */
#include "title/AppVersion.h"

namespace Vask {

std::string_view AppVersion() { return FIVE_BANNERS_VERSION; }

}  // namespace Vask
