/*
 * Checks the shared game data and its formulas on a few rows written out in the tests, with no
 * tables loaded. Tests that need state write it to data_, which the fixture takes from a DataMgr
 * that has just been reset and resets again afterwards, so nothing carries over to the next test.
 * Expected values are plain numbers, except in the shop test, which follows the game's random
 * generator with a second one of the same seed.
 */
#include "core/GeneralDataMgr.h"
#include "core/SharedStateTest.h"
#include "engine/base/Random.h"

namespace Vask {
namespace {

using DataMgrTest = Testing::SharedStateTest;
using testing::ElementsAre;

TEST_F(DataMgrTest, AResetStartsTheNextGameAfresh) {
  data_.loginToken_g = "token";
  ResetRunSingletons();
  EXPECT_EQ(DataMgr::Instance().loginToken_g, "");
}

TEST_F(DataMgrTest, TheServerOptionReplacesOnlyTheConfiguredAddress) {
  const MorvixSystemInfo info{
      .ServerType = ServerType::Live, .DnsLive = "http://live/", .DnsReview = "http://review/", .LoginApi = "login"};
  data_.SetSystemInfo(info);
  EXPECT_EQ(data_.ApiUrl(&MorvixSystemInfo::LoginApi), "http://live/login");
  data_.serverOverride_ = "http://mine:80";
  // The info is handed over again once serverOverride_ is set, so this order is the one covered.
  data_.SetSystemInfo(info);
  EXPECT_EQ(data_.ApiUrl(&MorvixSystemInfo::LoginApi), "http://mine:80/login");
  data_.systemInfo_g.ServerType = ServerType::Review;
  EXPECT_EQ(data_.ApiUrl(&MorvixSystemInfo::LoginApi), "http://review/login");
}

TEST_F(DataMgrTest, AGeneralStageGrowsHarderWithEveryPlay) {
  // Growth is uneven: the nine plays from 1 to 10 add 5000 HP, while the single play from 999 to
  // 1000 adds 10000 and lifts the speed rate from 0 to 10. A count of -1 gives 0 throughout.
  const std::pair<int, std::array<int, 4>> cases[] = {{-1, {0, 0, 0, 0}},
                                                      {1, {500, 0, 0, 1}},
                                                      {10, {5500, 0, 0, 19}},
                                                      {100, {56000, 0, 1, 280}},
                                                      {999, {558000, 0, 9, 2700}},
                                                      {1000, {568000, 10, 9, 3700}},
                                                      {20000, {5670000, 90, 90, 36000}}};
  for (const auto& [plays, expected] : cases) {
    EXPECT_THAT(expected,
                ElementsAre(DataMgr::GetGeneralStageEnemyHp(plays), DataMgr::GetGeneralStageEnemyMoveSpeedUpRate(plays),
                            DataMgr::GetGeneralStageEnemyCriticalRateDown(plays),
                            DataMgr::GetGeneralStageEnemyCriticalDamageDown(plays)));
  }
}

TEST_F(DataMgrTest, AShopPickIsOneDrawOverTheDisplayRates) {
  using enum ShopCategory;
  // For condition 2 only rows 1 and 4 qualify, with rates 1 and 3, so the draw is out of 4: a 0
  // falls on row 1 and the rest on row 4. The rate of 50 in row 2 must not count.
  data_.g_ShopTable = Table<ShopInfo>({{.id = 1, .category = Day, .condition = 2, .displayRate = 1},
                                       {.id = 2, .category = Day, .condition = 3, .displayRate = 50},
                                       {.id = 3, .category = Special, .displayRate = 0},
                                       {.id = 4, .category = Day, .condition = 2, .displayRate = 3}});
  Engine::Random::Game().Seed(7);
  Engine::Random twin(7);
  for (int i = 0; i < 40; ++i) {
    // This call must use up no random number, or the game's generator would run ahead of twin,
    // which draws once a round.
    EXPECT_EQ(data_.GetShopCategory2(), nullptr);
    EXPECT_EQ(data_.GetShopCategory3(2)->id, twin.Range(0, 4) == 0 ? 1 : 4);
  }
}

TEST_F(DataMgrTest, AColourOutOfRangeIsTheLastOneGiven) {
  // Nothing has been given yet, so the fallback is white.
  EXPECT_EQ(data_.GetGradeColor(5), Engine::kWhite);
  data_.GetBulletColor(2);
  data_.GetGradeColor(0);
  // The remembered colour is shared by the getters, so a nation out of range answers with one that
  // another getter gave.
  EXPECT_EQ(data_.GetNationColor(7), Engine::Color::FromHex(0xD9000E));
  EXPECT_EQ(data_.GetShopDayColor(4), Engine::Color::FromHex(0xFFB804));
  EXPECT_EQ(data_.GetShopDayColor(0), Engine::Color::FromHex(0xFFB804));
}

TEST_F(DataMgrTest, AnIntegerListSkipsWhatIsNoNumber) {
  EXPECT_THAT(DataMgr::GetIntList("3,,-5,x, 7"), ElementsAre(3, -5, 7));
}

TEST_F(DataMgrTest, AttackGrowsWithTheLevelsAndAwakeningRoundsHalvesToEven) {
  data_.g_generalAwakenExcel_ =
      Table(std::vector{GeneralAwakenInfo{.id = 2, .AddAttackPowerPercent = 5, .AddAttackPower = 3}});
  GeneralEntity general{.rank = CardGrade::Legend,
                        .originAttack = 100,
                        .attackUpByRank = 10,
                        .attackUpByLevel = 5,
                        .defaultAttackSpeed = 1,
                        .attackSpeedUpByRank = 0.05f};
  EXPECT_EQ(GeneralDataMgr::MakeAttackPoint(general, 7, 1, 0), 129);
  EXPECT_EQ(GeneralDataMgr::MakeAttackPoint(general, 9, 3, 6), 163) << "no row for that awakening";
  // 0.9 is the default 1 less two steps of 0.05, so for this grade the steps are not counted from
  // 0.
  EXPECT_FLOAT_EQ(GeneralDataMgr::MakeAttackSpeed(general, 9), 0.9f);
  general.originAttack = 101;
  // 5 percent of 130 is 6.5 and goes down to 6; below, 5 percent of 150 is 7.5 and goes up to 8.
  // Both cases are needed to tell rounding to even from rounding up or cutting off. The last 3 is
  // the flat bonus.
  EXPECT_EQ(GeneralDataMgr::MakeAttackPoint(general, 7, 1, 2), 130 + 6 + 3);
  general.originAttack = 121;
  EXPECT_EQ(GeneralDataMgr::MakeAttackPoint(general, 7, 1, 2), 150 + 8 + 3);
}

}  // namespace
}  // namespace Vask
