/*
 * Loads the tables once in a run and settles the language. `LoadData` publishes the tables first,
 * then takes the stored language or else the device's, and makes it current through `UseLanguage`.
 * The game and the engine name languages by different enums, so one list of pairs translates in
 * both directions, with English as the answer for whatever is not in it.
 */
#include "core/TableLoader.h"

#include <optional>

#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/SoundMgr.h"
#include "core/TutorialMgr.h"
#include "core/tables/TableReading.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/device/Assets.h"
#include "engine/device/System.h"
#include "engine/draw/Localisation.h"

using Engine::SystemLanguage;
using Vask::DataMgr;
using Vask::LanguageType;

namespace {

constexpr std::string_view kLanguageKey = "Lanuage";
constexpr int kNoLanguage = -1;

/// None until one is stored. An edited settings file may hold a number that names no language, which would leave every
/// text blank, so that counts as none too.
std::optional<LanguageType> StoredLanguage() {
  const int stored = Engine::Settings::Instance().GetInt(kLanguageKey, kNoLanguage);
  if (stored == kNoLanguage) return std::nullopt;
  // Relies on English being the first value of `LanguageType` and Tw the last.
  if (stored < static_cast<int>(LanguageType::English) || stored > static_cast<int>(LanguageType::Tw)) {
    Engine::Log::Warning("The stored language {} is none of the five, so the device's is taken", stored);
    return std::nullopt;
  }
  return static_cast<LanguageType>(stored);
}

constexpr std::pair<LanguageType, SystemLanguage> kLanguagesBesideEnglish[] = {
    {LanguageType::Korean, SystemLanguage::Korean},
    {LanguageType::Jp, SystemLanguage::Japanese},
    {LanguageType::Cn, SystemLanguage::ChineseSimplified},
    {LanguageType::Tw, SystemLanguage::ChineseTraditional}};

LanguageType DeviceLanguage() {
  for (const auto& [game, system] : kLanguagesBesideEnglish) {
    // English is not in the list, so a device set to French, for example, runs through it and gets
    // English.
    if (system == Engine::System::Instance().Language()) return game;
  }
  return LanguageType::English;
}

SystemLanguage SystemLanguageOf(LanguageType language) {
  for (const auto& [game, system] : kLanguagesBesideEnglish) {
    if (game == language) return system;
  }
  return SystemLanguage::English;
}

}  // namespace

void TableLoader::LoadData() {
  // The tables are read before `Publish` is entered, so a throw leaves `bTablesLoaded_` false and
  // the next call reads them again.
  if (!DataMgr::Instance().bTablesLoaded_) Publish(Vask::LoadGameTables(Engine::Assets::Instance().Root()));
  const std::optional<LanguageType> stored = StoredLanguage();
  const LanguageType language = stored.value_or(DeviceLanguage());
  // This also overwrites a stored number that names no language, so its warning does not return at
  // the next load.
  if (!stored) ChangeLocalize(language);
  UseLanguage(language);
}

void TableLoader::UseLanguage(LanguageType language) {
  DataMgr::Instance().currentLanguage_g = language;
  Engine::Localisation::Instance().SetTranslator(Vask::LocalText);
  Engine::Localisation::Instance().SetLanguage(SystemLanguageOf(language));
}

void TableLoader::ChangeLocalize(LanguageType language) {
  Engine::Settings::Instance().SetInt(kLanguageKey, static_cast<int>(language));
}

void TableLoader::Publish(const Vask::GameTables& tables) {
  DataMgr& data = DataMgr::Instance();
  // The cast picks the assignment of the base, so only the `GameTables` part of `DataMgr` is
  // replaced.
  static_cast<Vask::GameTables&>(data) = tables;
  data.bTablesLoaded_ = true;
  Vask::EffectMgr::Instance().g_effectTable = tables.g_effectTable;
  Vask::SoundMgr::Instance().g_soundTable = tables.g_soundTable;
  Vask::TutorialMgr::Instance().g_tutorialTable = tables.g_tutorialTable;
}
