#pragma once

#include <string>
#include <vector>

#include "engine/device/System.h"

namespace Platform {

/// The language of a locale name such as "zh_TW.UTF-8".
Engine::SystemLanguage LanguageOfLocale(std::string_view locale);
/// The language that the environment's locale asks for.
Engine::SystemLanguage LanguageOfEnvironment();

/// The real desktop. Its clipboard needs an open window.
class SdlSystem : public Engine::System {
 public:
  Engine::SystemLanguage Language() const override { return LanguageOfEnvironment(); }
  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;
  bool OpenLink(std::string_view url) override;
  void KeepAwake(bool awake) override;
};

/// No desktop: a clipboard of its own, and links that are only noted.
class HeadlessSystem : public Engine::System {
 public:
  Engine::SystemLanguage Language() const override { return language_; }
  std::string Clipboard() const override { return clipboard_; }
  void SetClipboard(std::string_view text) override { clipboard_ = text; }
  bool OpenLink(std::string_view url) override;

  void SetLanguage(Engine::SystemLanguage language) { language_ = language; }
  const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

 private:
  Engine::SystemLanguage language_ = Engine::SystemLanguage::English;
  std::string clipboard_;
  std::vector<std::string> openedLinks_;
};

}  // namespace Platform
