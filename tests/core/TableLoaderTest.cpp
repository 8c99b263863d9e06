/*
 * Checks how LoadData picks the language, keeps rows in place and behaves when a table is missing.
 * A load reads the stored language from the settings and falls back on the device's, then fills
 * DataMgr and SoundMgr. The first two tests run on the engine fixture, while the last sets up its
 * own folder of tables and resets the singletons itself.
 */
#include "core/DataMgr.h"
#include "core/SoundMgr.h"
#include "core/TableLoader.h"
#include "core/tables/TableError.h"
#include "engine/base/Settings.h"
#include "engine/draw/Localisation.h"
#include "support/EngineTest.h"

namespace Vask {
namespace {

using Engine::SystemLanguage;
using TableLoaderTest = Testing::EngineTest;

TEST_F(TableLoaderTest, TheDeviceChoosesTheLanguageOnlyUntilOneIsStored) {
  const std::pair<SystemLanguage, LanguageType> cases[] = {{SystemLanguage::Other, LanguageType::English},
                                                           {SystemLanguage::ChineseTraditional, LanguageType::Tw},
                                                           {SystemLanguage::Korean, LanguageType::Korean}};
  const DataMgr& data = DataMgr::Instance();
  for (const auto& [device, chosen] : cases) {
    // Without this, the choice stored by the previous round would win over the device.
    Engine::Settings::Instance().DeleteAll();
    Devices().system.SetLanguage(device);
    TableLoader::LoadData();
    EXPECT_EQ(data.currentLanguage_g, chosen);
    EXPECT_EQ(Engine::Settings::Instance().GetInt("Lanuage", -1), static_cast<int>(chosen));
  }
  // A number that names no language, as an edited file may hold, counts as none.
  Engine::Settings::Instance().SetInt("Lanuage", 7);
  // The device still says Korean from the last case, so 7 is replaced by Korean, stored as 1.
  TableLoader::LoadData();
  EXPECT_EQ(data.currentLanguage_g, LanguageType::Korean);
  EXPECT_EQ(Engine::Settings::Instance().GetInt("Lanuage", -1), 1);
  EXPECT_EQ(data.GetLocalExcelText(101), data.g_localTextExcel.Find(101)->krString);

  TableLoader::ChangeLocalize(LanguageType::Jp);
  // ChangeLocalize leaves the running game in its old language; the choice takes hold at the next
  // LoadData, where it wins over the Korean device.
  EXPECT_EQ(data.currentLanguage_g, LanguageType::Korean);
  TableLoader::LoadData();
  EXPECT_EQ(Engine::Localisation::Instance().Language(), SystemLanguage::Japanese);
  EXPECT_EQ(Engine::Localisation::Instance().Translate(101), data.g_localTextExcel.Find(101)->jpString);
}

TEST_F(TableLoaderTest, ASecondLoadLeavesTheRowsWhereTheyAre) {
  TableLoader::LoadData();
  const GeneralEntity* general = DataMgr::Instance().GetGeneral(1);
  ASSERT_NE(general, nullptr);
  TableLoader::LoadData();
  // Code may hold pointers to rows, so a repeated load must not move or rebuild them.
  EXPECT_EQ(DataMgr::Instance().GetGeneral(1), general);
  EXPECT_NE(SoundMgr::Instance().GetSoundInfo(100001), nullptr);
}

TEST(TableLoaderFaultTest, AFaultInTheLastTablePublishesNothing) {
  const Testing::TempDir dir;
  std::filesystem::copy(Testing::AssetDir() / "Table", dir / "Table");
  // The table is removed from a copy, so the real assets stay whole for other tests.
  std::filesystem::remove(dir / "Table/GachaDropRateTable.xml");
  const Platform::FolderAssets assets(dir.Path());
  // Rows from an earlier test would otherwise make the checks for empty tables fail.
  ResetRunSingletons();

  EXPECT_THROW(TableLoader::LoadData(), TableError);
  // Tables read before the fault must not show up in either singleton, so a failed load never
  // leaves a half-filled game.
  EXPECT_TRUE(DataMgr::Instance().g_localTextExcel.empty());
  EXPECT_TRUE(SoundMgr::Instance().g_soundTable.empty());
}

}  // namespace
}  // namespace Vask
