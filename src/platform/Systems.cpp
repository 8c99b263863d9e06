/*
 * Answers the engine's questions about the desktop, either through SDL or, where there is no
 * desktop, from plain memory. The language comes from the environment's locale variables, reduced
 * to the few that the engine tells apart. Both kinds of system pass a link through the same check
 * first, so a refused one is neither opened nor noted.
 */
#include "platform/Systems.h"

#include <cstdlib>
#include <memory>

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/device/HttpClient.h"

namespace Platform {
using Engine::SystemLanguage;
namespace Log = Engine::Log;
namespace {

bool MayOpen(std::string_view url) {
  const bool allowed = Engine::IsWebAddress(url);
  if (!allowed) Log::Warning("a link that is no http or https address is not opened");
  return allowed;
}

}  // namespace

// "zh_TW.UTF-8" is cut to "zh", and the "TW" found in the whole name then makes it Traditional;
// "zh_CN.UTF-8" holds none of the marks and is Simplified. A name without a separator is compared
// whole.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "en" || language == "C" || language == "POSIX") return SystemLanguage::English;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language != "zh") return SystemLanguage::Other;
  for (const std::string_view mark : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(mark) != std::string_view::npos) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::ChineseSimplified;
}

SystemLanguage LanguageOfEnvironment() {
  // The first variable that is set and not empty decides, even when its language turns out to be
  // Other.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && *locale != '\0') return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

std::string SdlSystem::Clipboard() const {
  // SDL allocates this text, so SDL_free has to release it, which happens after the return value
  // has copied it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlSystem::SetClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) Log::Warning("cannot copy: {}", SDL_GetError());
}

bool SdlSystem::OpenLink(std::string_view url) {
  if (!MayOpen(url)) return false;
  // SDL hands the address to the desktop's opener as one argument, without a shell.
  const bool opened = SDL_OpenURL(std::string(url).c_str()) == 0;
  if (!opened) Log::Warning("cannot open {}: {}", url, SDL_GetError());
  return opened;
}

void SdlSystem::KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool HeadlessSystem::OpenLink(std::string_view url) {
  if (!MayOpen(url)) return false;
  Log::Info("link: {}", url);
  openedLinks_.emplace_back(url);
  return true;
}

}  // namespace Platform
