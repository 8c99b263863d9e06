#include "core/TableLoader.h"

#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/SoundMgr.h"
#include "core/TutorialMgr.h"
#include "core/tables/TableReading.h"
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

int StoredLanguage() { return Engine::Settings::Instance().GetInt(kLanguageKey, kNoLanguage); }

constexpr std::pair<LanguageType, SystemLanguage> kLanguagesBesideEnglish[] = {
    {LanguageType::Korean, SystemLanguage::Korean},
    {LanguageType::Jp, SystemLanguage::Japanese},
    {LanguageType::Cn, SystemLanguage::ChineseSimplified},
    {LanguageType::Tw, SystemLanguage::ChineseTraditional}};

LanguageType DeviceLanguage() {
  for (const auto& [game, system] : kLanguagesBesideEnglish) {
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
  if (!DataMgr::Instance().bTablesLoaded_) Publish(Vask::LoadGameTables(Engine::Assets::Instance().Root()));
  if (StoredLanguage() == kNoLanguage) ChangeLocalize(DeviceLanguage());
  UseLanguage(static_cast<LanguageType>(StoredLanguage()));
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
  static_cast<Vask::GameTables&>(data) = tables;
  data.bTablesLoaded_ = true;
  Vask::EffectMgr::Instance().g_effectTable = tables.g_effectTable;
  Vask::SoundMgr::Instance().g_soundTable = tables.g_soundTable;
  Vask::TutorialMgr::Instance().g_tutorialTable = tables.g_tutorialTable;
}
