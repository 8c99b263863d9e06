/*
 * Looks up web addresses by key in a JSON table and opens them in the browser. The table is read
 * anew for each lookup, and a failure ends as an empty address, which Open ignores, so callers
 * need no check.
 */
#include "title/ExternalPages.h"

#include "core/net/JsonObject.h"
#include "engine/base/Log.h"
#include "engine/device/Assets.h"
#include "engine/device/System.h"

namespace Vask::ExternalPages {
namespace {

constexpr std::string_view kFile = "Table/ExternalPages.json";

std::string Address(std::string_view key) {
  try {
    // A table that cannot be read counts as an empty object; one that cannot be parsed ends in the
    // handler below.
    return JsonObject(Engine::Assets::Instance().Read(kFile).value_or("{}")).StringOr(key);
  } catch (const ReadError& error) {
    Engine::Log::Error("{}: {}", kFile, error.what());
    return {};
  }
}

/// The support site's own numbering.
int LanguageSeq(LanguageType language) {
  switch (language) {
    case LanguageType::Korean: return 1;
    case LanguageType::Jp: return 3;
    case LanguageType::Cn: return 4;
    case LanguageType::Tw: return 5;
    default: return 2;
  }
}

}  // namespace

std::string Store(StoreType store) {
  switch (store) {
    case StoreType::Google: return Address("storeGoogle");
    case StoreType::Apple: return Address("storeApple");
    case StoreType::OneStore: return Address("storeOneStore");
    default: return {};
  }
}

std::string Support(LanguageType language) {
  const std::string page = Address("support");
  // Without this return the language would be added to nothing, and Open would no longer see an
  // empty address.
  if (page.empty()) return {};
  // A page ending in "faq" gets "?languageSeq=1" for Korean, while one ending in "faq?id=7" gets
  // "&languageSeq=1".
  const char separator = page.find('?') == std::string::npos ? '?' : '&';
  return fmt::format("{}{}languageSeq={}", page, separator, LanguageSeq(language));
}

std::string Community() { return Address("community"); }

std::string MoreGames() { return Address("moreGames"); }

void Open(const std::string& address) {
  if (address.empty()) return;
  if (!Engine::System::Instance().OpenLink(address)) Engine::Log::Warning("Cannot open {}", address);
}

}  // namespace Vask::ExternalPages
