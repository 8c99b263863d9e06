#pragma once

#include <functional>
#include <string>

#include "engine/base/Service.h"
#include "engine/device/System.h"

namespace Engine {

/// The language that texts are set in, and the game's way from a text id to its wording.
class Localisation : public Service<Localisation> {
 public:
  using Translator = std::function<std::string(int id)>;

  SystemLanguage Language() const { return language_; }
  /// Every `Text` takes the face of that language, and those that show a text id ask for their wording again.
  void SetLanguage(SystemLanguage language);
  /// Has the same effect on texts, so set it again when what it answers has changed.
  void SetTranslator(Translator translator);
  /// "@" and the id while there is no translator.
  std::string Translate(int id) const;

 private:
  static void RefreshTexts();

  SystemLanguage language_ = SystemLanguage::English;
  Translator translator_;
};

}  // namespace Engine
