/*
 * Holds the language and the translator for the game's texts, and notifies the `Text` components
 * under the stage's root after either is set.
 */
#include "engine/draw/Localisation.h"

#include <fmt/format.h>

#include "engine/draw/Text.h"
#include "engine/scene/Stage.h"

namespace Engine {

void Localisation::SetLanguage(SystemLanguage language) {
  // Stored before the refresh, so that a text asking during it gets the new language.
  language_ = language;
  RefreshTexts();
}

void Localisation::SetTranslator(Translator translator) {
  translator_ = std::move(translator);
  RefreshTexts();
}

std::string Localisation::Translate(int id) const { return translator_ ? translator_(id) : fmt::format("@{}", id); }

void Localisation::RefreshTexts() {
  for (Text* text : Stage::Instance().Root().GetAllInChildren<Text>()) text->OnLanguageChanged();
}

}  // namespace Engine
