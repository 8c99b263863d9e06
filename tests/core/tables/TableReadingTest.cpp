/*
 * Loads small sets of tables from a temporary directory and checks the records, the lookups and
 * the wording of the errors. The fixture first writes the tables without rows, since a missing
 * file is itself an error. A test then replaces files with Write or appends rows with AddRow, and
 * calls Load() for the records or Error() for the first fault. One test loads the shipped tables
 * instead.
 */
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/tables/TableReading.h"
#include "support/Paths.h"

namespace Vask {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A set of tables without rows, into which a test writes what it is about.
class TableReadingTest : public testing::Test {
 protected:
  // Keeps the first line of each shipped sheet, so the tests follow the real column names and
  // their order. The columns 16 and 6 that are expected from faulty rows further down depend on
  // those headers.
  TableReadingTest() {
    for (const auto& file : std::filesystem::directory_iterator(Testing::AssetDir() / "Table")) {
      if (file.path().extension() != ".csv") continue;
      const std::string text = Testing::ReadFile(file);
      Write(file.path().filename(), text.substr(0, text.find('\n') + 1));
    }
    Write("ZVOL_CardGrowthTable.xml", "<CardGrowthList/>");
    Write("ZVOL_WaveTable.xml", "<WaveList/>");
    Write("ZVOL_EffectTable.xml", "<EffectList/>");
    Write("SoundTable.xml", "<SoundList/>");
    Write("ZVOL_ShopTable.xml", "<ShopList/>");
    Write("TutorialTable.xml", "<TutorialList/>");
    Write("GachaDropRateTable.xml", "<GachaDropRateList/>");
    Write("SystemInfo.json", "{}");
    Write("BattleInfo.json", "{}");
  }

  std::filesystem::path File(const std::string& name) const { return dir_ / "Table" / name; }
  void Write(const std::string& name, std::string_view text) { Testing::WriteFile(File(name), text); }

  /// Adds a row to a sheet. The cells that are not named stay empty.
  void AddRow(const std::string& name, const std::map<std::string, std::string>& cells) {
    // A name in cells that the header lacks is dropped without a word, so a misspelt column just
    // stays empty. The sheet must end with a line break, as the row is appended directly.
    std::string text = Testing::ReadFile(File(name));
    // Stops at a carriage return too, or it would stick to the name of the last column.
    std::istringstream header(text.substr(0, text.find_first_of("\r\n")));
    for (std::string column; std::getline(header, column, ',');) {
      // Values are quoted so that a list such as 3,,5 stays one cell; a quotation mark inside a
      // value is not doubled.
      text += (cells.contains(column) ? '"' + cells.at(column) + '"' : "") + ",";
    }
    text.back() = '\n';
    Write(name, text);
  }

  GameTables Load() const { return LoadGameTables(dir_.Path()); }

  // Reads the two JSON files before the tables, so a fault in them hides one in a table.
  // Exceptions other than TableError pass through and fail the test.
  std::string Error() const {
    try {
      LoadSystemInfo(dir_.Path());
      LoadBattleInfo(dir_.Path());
      Load();
    } catch (const TableError& error) {
      return error.what();
    }
    return "no error";
  }

  Testing::TempDir dir_;
};

TEST(ShippedTablesTest, AllLoad) {
  const GameTables tables = LoadGameTables(Testing::AssetDir());
  EXPECT_FALSE(tables.g_coopEnemyList.empty());
  EXPECT_EQ(tables.GetTierOfPoints(std::numeric_limits<int>::max()), 19);
  EXPECT_NE(tables.GetText(101, LanguageType::Tw), "none");
  EXPECT_FALSE(LoadSystemInfo(Testing::AssetDir()).frontNoticeListApi.empty());
  EXPECT_GT(LoadBattleInfo(Testing::AssetDir()).HistoryStageUpgradeEnemyHpX[2], 0);
}

TEST_F(TableReadingTest, ReadsQuotedTextsByColumnNameAndKeepsTheFirstOfAKey) {
  // The byte order mark stands before the first column name and must not become part of it. The
  // columns are shuffled and one is unknown, a quotation spans two lines, a blank line is skipped,
  // and the last row has no line end.
  Write("LocalTextExcel.csv",
        "\xEF\xBB\xBFtwString,note,Id,krString,enString,jpString,cnString\r\n"
        "臺,x,7,한,\"a, \"\"b\"\"\nc\",日, 中 \r\n"
        "\r\n"
        ",,7,,later,,\r\n"
        ",,-3,,first by key,,");
  const GameTables tables = Load();
  std::vector<std::string> texts;
  for (int language = 0; language <= 5; ++language) texts.push_back(tables.GetText(7, LanguageType{language}));
  // The blanks around 中 are kept, the lookup passes over the second row with key 7, and language
  // 5, which has no column, gives none.
  EXPECT_THAT(texts, ElementsAre("a, \"b\"\nc", "한", "日", " 中 ", "臺", "none"));
  EXPECT_EQ(tables.GetText(8, LanguageType::English), "none");
  // Rows keep the order of the sheet, repeats included, so -3 comes last though it is the lowest
  // key.
  ASSERT_EQ(tables.g_localTextExcel.size(), 3u);
  EXPECT_EQ(tables.g_localTextExcel[2].Id, -3);
}

TEST_F(TableReadingTest, FindsRowsByTheirSecondKeys) {
  for (const auto& [id, stage] : {std::pair{"9", "1"}, {"4", "2"}, {"2", "2"}}) {
    AddRow(
        "ZVOL_StageStoryExcel.csv",
        {{"Id", id}, {"Nation", "3"}, {"Year", "184"}, {"ActIndex", "5"}, {"StageIndex", stage}, {"RewardId", "3,,5"}});
  }
  AddRow("ZVOL_CardTicketBox.csv", {{"id", "1001"}, {"tier", "1"}});
  AddRow("ZVOL_CutInExcel.csv", {{"id", "6"}, {"type", "1"}, {"condition1", "2"}, {"condition2", "3"}});
  const GameTables tables = Load();
  // Rows 4 and 2 both match, and the first in the sheet wins, not the lower id.
  EXPECT_EQ(tables.GetStageStory(3, 184, 5, 2), tables.GetStageStory(4));
  EXPECT_EQ(tables.GetStageStory(3, 184, 2, 5), nullptr);
  EXPECT_THAT(tables.GetStageStory(4)->RewardId, ElementsAre(3, 5));
  EXPECT_EQ(tables.GetCardTicketBoxInfo(1)->id, 1001);
  EXPECT_EQ(tables.GetCardTicketBoxInfoById(1), nullptr);
  EXPECT_EQ(tables.GetCutInInfoByCondition(1, 2, 3)->id, 6);
}

TEST_F(TableReadingTest, TheLastCompleteCoupleOfADeckWins) {
  const std::string sheet = "ZVOL_GeneralCoupleExcel.csv";
  AddRow(sheet, {{"id", "1"}, {"coupleCnt", "3"}, {"GeneralID1", "1"}, {"GeneralID2", "2"}, {"GeneralID3", "3"}});
  AddRow(sheet, {{"id", "2"}, {"coupleCnt", "2"}, {"GeneralID1", "4"}, {"GeneralID2", "5"}});
  const GameTables tables = Load();
  EXPECT_EQ(tables.GetGeneralCoupleInfo(std::array{5, 1, 2, 3, 4})->id, 2);
  EXPECT_EQ(tables.GetGeneralCoupleInfo(std::array{5, 1, 2, 3, 9})->id, 1);
  // Couple 2 leaves GeneralID3 empty, which reads as 0. If that matched the 0 in the deck, 5 and 0
  // would fill its count of two.
  EXPECT_EQ(tables.GetGeneralCoupleInfo(std::array{5, 0, 1, 2, 9}), nullptr);
}

TEST_F(TableReadingTest, BuildsTheRuntimeRecordsFromTheSheets) {
  for (const auto& [id, nation, rank] :
       {std::tuple{"8", "4", "1"}, {"7", "4", "2"}, {"6", "3", "0"}, {"5", "4", "0"}}) {
    AddRow("ZVOL_GeneralExcel.csv", {{"id", id}, {"nation", nation}, {"rank", rank}});
  }
  AddRow("ZVOL_WaveEnemyExcel.csv",
         {{"id", "1"}, {"bossGeneralHp", "9000000000"}, {"generalId2", "8"}, {"generalClass10", "3"}});
  AddRow("ZVOL_SkillExcel.csv", {{"id", "2"},
                                 {"type", "135"},
                                 {"effectValue2", "1.5"},
                                 {"gradeUpFactor1", "0.25"},
                                 {"functionIconName", "a,,b,c"},
                                 {"functionLocalId", "10,20"},
                                 {"functionType", "4"}});
  AddRow("ZVOL_SkillObjectExcel.csv", {{"id", "3"}, {"size", "0.5"}});
  const GameTables tables = Load();

  // General 7 is left out for its rank 2 and 6 for its nation 3; the others follow in sheet order.
  EXPECT_THAT(tables.g_coopEnemyList, ElementsAre(tables.GetGeneral(8), tables.GetGeneral(5)));
  const WaveEnemyInfo& wave = *tables.GetWaveEnemyInfo(1);
  EXPECT_EQ(wave.bossGeneralHp_, 9'000'000'000);
  // Numbered columns count from 1 and the lists from 0: generalId2 fills place 1 and
  // generalClass10 place 9.
  EXPECT_THAT(wave.enemyGeneralIdList_, ElementsAre(0, 8, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(wave.enemyGeneralClassList_[9], 3);
  const SkillInfo& skill = *tables.GetSkillInfo(2);
  EXPECT_EQ(skill.type, SkillType::GearType2);
  EXPECT_THAT(skill.effectValue, ElementsAre(0, 1.5f));
  EXPECT_THAT(skill.gradeUpFactor, ElementsAre(0.25f, 0));
  // Empty pieces are dropped, so the icons are a, b and c; the first two pair with 10 and 20, and
  // c is unused. The single functionType goes to the second function.
  EXPECT_THAT(skill.functions, ElementsAre(testing::FieldsAre("a", 10, SkillFunctionType::None),
                                           testing::FieldsAre("b", 20, SkillFunctionType::GetSp)));
  EXPECT_EQ(tables.GetSkillObjectInfo(3)->objectSize, 0.5f);
}

TEST_F(TableReadingTest, ReadsXmlByExactNamesAndLeavesWhatIsAbsentAtZero) {
  Write("ZVOL_CardGrowthTable.xml", R"(<CardGrowthList xmlns:x="urn:x"><CardGrowths>
      <CardGrowth classLevel="2" rareNeedMoney="30" heroNeedCnt="4"/></CardGrowths></CardGrowthList>)");
  Write("ZVOL_WaveTable.xml", R"(<WaveList><Stages>
      <Stage id="1" waveDelayTime="2.5"><Waves><Wave startHp="10"/><Wave startHp="20"/></Waves></Stage>
      <Stage id="1"/></Stages></WaveList>)");
  // The waves above give no enemyId, which reads as 0, so a row 0 must exist or the load fails.
  AddRow("ZVOL_WaveEnemyExcel.csv", {{"id", "0"}});
  Write("SoundTable.xml", R"(<SoundList><Sounds><Sound id="1"/><sound id="2" type="1"/></Sounds></SoundList>)");
  Write("ZVOL_ShopTable.xml", R"(<ShopList><Shops><Shop id="5" category="4" condition="1">
      <Products><Product value="7" productValue="8"/></Products></Shop></Shops></ShopList>)");
  Write("GachaDropRateTable.xml", R"(<GachaDropRateList><GachaDropRates><GachaBox id="1">
      <GachaRates><GachaRate cnt="3" rate="40"/></GachaRates></GachaBox></GachaDropRates></GachaDropRateList>)");
  const GameTables tables = Load();

  EXPECT_THAT(tables.GetCardGrowthInfo(2)->nextLevelNeedMoney, ElementsAre(0, 30, 0, 0));
  EXPECT_THAT(tables.GetCardGrowthInfo(2)->nextLevelNeedCnt, ElementsAre(0, 0, 4, 0));
  // Both stages with id 1 are kept, and the lookups below return the first.
  EXPECT_EQ(tables.g_stageWaveTable.size(), 2u);
  EXPECT_EQ(tables.GetStageWaveInfo(1)->waveDelayTime_, 2.5f);
  EXPECT_EQ(tables.GetStageWaveInfo(1)->waveList_.at(1).startHp_, 20);
  // Element names are case-sensitive: Sound is skipped and sound is read.
  EXPECT_THAT(tables.g_soundTable.Sheet1(), ElementsAre(testing::FieldsAre(2, SoundType::Music, "")));
  // The field is filled from the attribute value, 7; the attribute that bears the field's own name
  // is ignored.
  EXPECT_EQ(tables.GetShopCategory(ShopCategory::Gotcha, 1)->productList.at(0).productValue, 7);
  EXPECT_THAT(tables.GetGachaDropBoxInfo(1)->gachaRateList, ElementsAre(testing::FieldsAre(3, 0, 40)));
}

TEST_F(TableReadingTest, ReadsTheJsonAssetsByExactKeys) {
  Write("SystemInfo.json", R"({"ServerType": 3, "LoginApi": "in", "joinapi": "x", "buyLegendeCardGoldPriceMax": 9})");
  Write("BattleInfo.json", R"({"pvpPlayerDeck5Awaken": 2, "historyStageUpgradeEnemyByHardHpX": 7,
      "chineseNumber10": "十", "generalStageNextWaveFactor": 1.25})");
  const MorvixSystemInfo system = LoadSystemInfo(dir_.Path());
  EXPECT_EQ(system.ServerType, ServerType::Live);
  EXPECT_EQ(system.LoginApi, "in");
  // The key joinapi differs in case from the one that is looked for, so the field stays empty.
  EXPECT_EQ(system.JoinApi, "");
  EXPECT_EQ(system.buyLegendeCardGoldPriceMax, 9);
  const BattleInfo battle = LoadBattleInfo(dir_.Path());
  EXPECT_THAT(battle.pvpPlayerDeckAwaken, ElementsAre(0, 0, 0, 0, 2));
  EXPECT_THAT(battle.HistoryStageUpgradeEnemyHpX, ElementsAre(0, 7, 0));
  EXPECT_EQ(battle.chineseBumberString[9], "十");
  EXPECT_EQ(battle.generalStageNextWaveFactor, 1.25f);
}

TEST_F(TableReadingTest, AFaultNamesItsFileLineAndColumn) {
  const std::string sheet = "ZVOL_AttendanceExcel.csv";
  const struct {
    std::string file, text, error;
  } cases[] = {
      {sheet, "", "line 1, column 1: the header row is missing"},
      {sheet, "id,RewardId\n", "line 1, column 3: the column Id is missing"},
      {sheet, "Id,RewardId\n1,2\n\n3,4x\n", "line 4, column 2: RewardId must be a 32-bit whole number, not \"4x\""},
      {sheet, "note,Id,RewardId\n\"a\nb\",2147483648,1\n",
       "line 3, column 2: Id must be a 32-bit whole number, not \"2147483648\""},
      {sheet, "Id,RewardId\n1\n", "line 2, column 2: the row has 1 cells, the header 2"},
      {sheet, "Id,RewardId\n1,2\"\n", "line 2, column 2: a quotation mark is out of place"},
      {sheet, "Id,RewardId\n\"1,2\n3,4\n", "line 2, column 1: a quotation is never closed"},
      {sheet, "Id,RewardId\n1,\xFF\n", "line 2, column 3: the text is not UTF-8"},
      {"ZVOL_PvpTierRewardExcel.csv", "id,tier,tierNeedPoint,TierReward1\n1,1,1,\"2,b\"\n",
       "line 2, column 4: TierReward1 must be whole numbers between commas, not \"2,b\""},
      {"ZVOL_WaveTable.xml", "<WaveList>\n<Stages></Stage>", "line 2, column 11: Start-end tags mismatch"},
      {"ZVOL_WaveTable.xml", "<WaveList><Stages>\n <Stage waveDelayTime='nan'/></Stages></WaveList>",
       "line 2, column 3: waveDelayTime must be a number, not \"nan\""},
      {"TutorialTable.xml", "<DataEntity/>", "line 1, column 2: the root element must be TutorialList"},
      {"SoundTable.xml", "<SoundList><Sounds><sound id='1'/>\n<sound id='1'/></Sounds></SoundList>",
       "line 2, column 2: the id 1 is used twice"},
      {"SystemInfo.json", "{\n  \"DnsQA\": ,\n}", "line 2, column 12: the JSON is malformed"},
      {"SystemInfo.json", "{\n  \"ServerType\": 5}", "line 2, column 3: ServerType must be 0 to 4"},
      {"SystemInfo.json", "{\"StoreType\": 4}", "line 1, column 2: StoreType must be 0 to 3"},
      {"BattleInfo.json", "{\"pvpEnemyDeck1\": 1.5}",
       "line 1, column 2: pvpEnemyDeck1 must be a 32-bit whole number, not \"1.5\""},
  };
  for (const auto& [file, text, error] : cases) {
    const std::string sound = Testing::ReadFile(File(file));
    Write(file, text);
    // The message starts with the path of a temporary directory, so only its end is compared.
    EXPECT_THAT(Error(), EndsWith(fmt::format("{}, {}", file, error)));
    // Puts the former text back, so that the next case has a single fault.
    Write(file, sound);
  }

  AddRow("ZVOL_SkillExcel.csv", {{"functionIconName", "a,"}, {"functionLocalId", "1,2"}});
  EXPECT_THAT(Error(), EndsWith("ZVOL_SkillExcel.csv, line 2, column 16: a skill needs two icons"));
  // From here the faults pile up, and each new one is in a table that is read before the earlier
  // ones: general, then attendance, then skill. Reordering the reads would change which fault is
  // reported.
  std::filesystem::remove(File(sheet));
  EXPECT_THAT(Error(), EndsWith(sheet + ": No such file or directory"));
  AddRow("ZVOL_GeneralExcel.csv", {{"rank", "4"}});
  EXPECT_THAT(Error(), EndsWith("ZVOL_GeneralExcel.csv, line 2, column 6: rank must be 0 to 3"));
}

TEST_F(TableReadingTest, ARecordNeedsItsEnemiesAndABossRecordItsBossInTheBossAndTheGeneralTable) {
  // Both waves name the same enemies. Type 1 needs only their row, type 2 also the boss in both
  // tables, so the fault moves from the first wave to the second. That one is at column 34, as the
  // first takes 32 characters and the position is that of the name after the bracket.
  Write("ZVOL_WaveTable.xml",
        "<WaveList><Stages><Stage><Waves>\n<Wave bossType='1' enemyId='5'/><Wave bossType='2' enemyId='5'/>"
        "</Waves></Stage></Stages></WaveList>");
  EXPECT_THAT(Error(),
              EndsWith("ZVOL_WaveTable.xml, line 2, column 2: the enemies 5 need a row in the wave enemy table"));
  AddRow("ZVOL_WaveEnemyExcel.csv", {{"id", "5"}, {"bossGeneralId", "9"}});
  const std::string missing =
      "ZVOL_WaveTable.xml, line 2, column 34: the boss 9 of the enemies 5 needs a row in the "
      "boss and the general table";
  const std::string generals = Testing::ReadFile(File("ZVOL_GeneralExcel.csv"));
  AddRow("ZVOL_GeneralExcel.csv", {{"id", "9"}});
  EXPECT_THAT(Error(), EndsWith(missing)) << "a general that is no boss";
  Write("ZVOL_GeneralExcel.csv", generals);
  AddRow("ZVOL_BossExcel.csv", {{"id", "9"}, {"useSkillId", "1"}});
  EXPECT_THAT(Error(), EndsWith(missing)) << "a boss that is no general";
  AddRow("ZVOL_GeneralExcel.csv", {{"id", "9"}});
  EXPECT_EQ(Error(), "no error");
}

/// The battles trust these checks: a stage's bosses and middle bosses spawn without looking for their rows again.
class StageWavesTest : public TableReadingTest, public testing::WithParamInterface<const char*> {};

// The checks apply once a stage names the waves; until the row with WaveId 3 is added, the missing
// boss raises no error. Boss 9 needs only the general table here: the test ends without an error
// though the boss table holds just 1 to 5.
TEST_P(StageWavesTest, NeedTheirBossGeneralAndEveryBossThatADrawCanGive) {
  Write("ZVOL_WaveTable.xml",
        "<WaveList><Stages>\n<Stage id='3'><Waves><Wave enemyId='5'/></Waves></Stage></Stages></WaveList>");
  AddRow("ZVOL_WaveEnemyExcel.csv", {{"id", "5"}, {"bossGeneralId", "9"}});
  EXPECT_EQ(Error(), "no error") << "waves that no stage plays";
  AddRow(GetParam(), {{"Id", "1"}, {"WaveId", "3"}});
  EXPECT_THAT(Error(),
              EndsWith("ZVOL_WaveTable.xml, line 2, column 2: the boss 9 of the stage waves 3 needs a row in the "
                       "general table"));
  AddRow("ZVOL_GeneralExcel.csv", {{"id", "9"}});
  // Leaves out 4, so that a gap inside the range has to be noticed, not just a missing end.
  for (const char* id : {"1", "2", "3", "5"}) AddRow("ZVOL_BossExcel.csv", {{"id", id}, {"useSkillId", "1"}});
  EXPECT_THAT(Error(), EndsWith("line 2, column 2: the stage waves 3 need the bosses 1 to 5 in the boss table"));
  AddRow("ZVOL_BossExcel.csv", {{"id", "4"}, {"useSkillId", "1"}});
  EXPECT_EQ(Error(), "no error");
}

// Runs the test once with each sheet. Both need the columns Id and WaveId, because AddRow would
// drop a name it does not find.
INSTANTIATE_TEST_SUITE_P(HistoryAndGeneralStages, StageWavesTest,
                         testing::Values("ZVOL_StageStoryExcel.csv", "ZVOL_StageGeneralExcel.csv"));

}  // namespace
}  // namespace Vask
