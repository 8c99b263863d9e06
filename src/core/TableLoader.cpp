#include "core/TableLoader.h"

#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/SoundMgr.h"
#include "core/TutorialMgr.h"
#include "core/tables/TableReading.h"
#include "engine/base/Settings.h"
#include "engine/device/Assets.h"
#include "engine/device/System.h"

using Vask::DataMgr;
using Vask::LanguageType;

namespace {

constexpr std::string_view kLanguageKey = "Lanuage";
constexpr int kNoLanguage = -1;

int StoredLanguage() { return Engine::Settings::Instance().GetInt(kLanguageKey, kNoLanguage); }

LanguageType DeviceLanguage() {
  switch (Engine::System::Instance().Language()) {
    case Engine::SystemLanguage::Korean: return LanguageType::Korean;
    case Engine::SystemLanguage::Japanese: return LanguageType::Jp;
    case Engine::SystemLanguage::ChineseSimplified: return LanguageType::Cn;
    case Engine::SystemLanguage::ChineseTraditional: return LanguageType::Tw;
    default: return LanguageType::English;
  }
}

}  // namespace

void TableLoader::LoadData() {
  DataMgr& data = DataMgr::Instance();
  if (!data.bTablesLoaded_) Publish(Vask::LoadGameTables(Engine::Assets::Instance().Root()));
  if (StoredLanguage() == kNoLanguage) ChangeLocalize(DeviceLanguage());
  data.currentLanguage_g = static_cast<LanguageType>(StoredLanguage());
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
