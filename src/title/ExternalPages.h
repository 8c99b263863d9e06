#pragma once

#include <string>

#include "core/tables/GameTypes.h"

/// The web pages that the game can open. Their addresses are set in Table/ExternalPages.json, and may be empty.
namespace Vask::ExternalPages {

std::string Store(StoreType store);
std::string Support(LanguageType language);
std::string Community();
std::string MoreGames();

/// In the browser. An empty address opens nothing.
void Open(const std::string& address);

}  // namespace Vask::ExternalPages
