/*
 * Checks how the player's record handles new cards, tiers, levels and spending. Each test writes
 * what it needs into the shared data and reads the results through me_, which is a reference into
 * that same data.
 */
#include "core/SharedStateTest.h"

namespace Vask {
namespace {

class MyInfoTest : public Testing::SharedStateTest {
 protected:
  MyInfo& me_ = data_.myInfo_g;
};

// AddCardDeck returns true for a new card only; for an owned one it adds the copies, 3 + 2 = 5,
// and returns false. Without a count, an owned card gains one and a new one starts at 0.
TEST_F(MyInfoTest, ANewCardStartsAtItsGradesClassAndRaisesTheCriticalDamage) {
  data_.g_generalExcel = Table<GeneralEntity>({{.id = 5, .rank = CardGrade::Hero}, {.id = 6}});
  data_.g_cardGrowthTable = Table(std::vector{CardGrowthInfo{.classLevel_ = 5, .criticalDamage = {1, 2, 3, 4}}});
  data_.g_generalAwakenExcel_ = Table(std::vector{GeneralAwakenInfo{.id = 1, .AddCriticalDamagePercent = 40}});
  me_.accountLevel_ = 3;

  EXPECT_TRUE(me_.AddCardDeck(5, 3));
  EXPECT_FALSE(me_.AddCardDeck(5, 2));
  EXPECT_THAT(*me_.GetMyCardDeck(5), testing::FieldsAre(5, 5, 5, 0, data_.GetGeneral(5)));
  EXPECT_EQ(data_.totalCriticalDamage_g, 150 + 3 + 20);

  me_.GetMyCardDeck(5)->awakenLevel_ = 1;
  me_.AddCardDeck(5);
  EXPECT_EQ(me_.GetMyCardDeck(5)->haveCnt, 6);
  EXPECT_EQ(data_.totalCriticalDamage_g, 150 + 3 + 40 + 20);
  me_.AddCardDeck(6);
  EXPECT_EQ(me_.GetMyCardDeck(6)->haveCnt, 0);

  EXPECT_FALSE(me_.AddCardDeck(99, 1));
  EXPECT_FALSE(me_.IsMyCardDeck(99));
}

// Each row holds the points at which its tier is left: 200 passes the needs 100 and 200, which
// gives tier 2, and 350 gives 3. The ids run against the tiers, so a lookup by id would fail.
TEST_F(MyInfoTest, TheTierRisesAtItsThresholdNeverFallsAndEndsAtTheTop) {
  EXPECT_EQ(MyInfo::GetEnemyRankTier(5000), 0) << "a missing row ends the climb";
  std::vector<PvpTierEntity> tiers;
  tiers.reserve(20);
  for (int tier = 0; tier < 20; ++tier)
    tiers.push_back({.id = 50 - tier, .tier = tier, .tierNeedPoint = 100 * (tier + 1)});
  data_.g_pvpTierExcel_ = Table(tiers);

  for (const auto& [points, tier] : {std::pair{99, 0}, {200, 2}, {0, 2}, {99999, 19}}) {
    me_.pvpRankTierPoint_ = points;
    me_.UpdateRankTier();
    EXPECT_EQ(me_.pvpRankTier_, tier) << points;
  }
  me_.pvpRankTierHighPoint_ = 350;
  EXPECT_EQ(me_.GetHighRankTier(), 3);
}

// 5,000,000,107 less 100 and 5,000,000,000 leaves 7; level 20 is the last, so its need of 1 is not
// charged.
TEST_F(MyInfoTest, ExperienceBecomesLevelsUpToTheLast) {
  data_.g_accountExpExcel_ = Table<AccountEntity>({{18, 100}, {19, 5'000'000'000}, {20, 1}});
  me_.accountLevel_ = 18;
  me_.accountCurrentExp_ = 99;
  EXPECT_FALSE(me_.UpdateAccountLevel());
  me_.accountCurrentExp_ = 5'000'000'107;
  EXPECT_TRUE(me_.UpdateAccountLevel());
  EXPECT_EQ(me_.accountLevel_, 20);
  EXPECT_EQ(me_.accountCurrentExp_, 7);
}

TEST_F(MyInfoTest, SpendsOnlyWhatThePlayerHas) {
  me_.cashGold_ = 10;
  // The amount is 2 to the power of 32, which 32 bits would cut to 0.
  me_.moneySilver_ = 4'294'967'296;
  me_.SpendCash(11);
  EXPECT_EQ(me_.cashGold_, 10);
  me_.SpendCash(10);
  EXPECT_EQ(me_.cashGold_, 0);
  me_.SpendMoney(6);
  EXPECT_EQ(me_.moneySilver_, 4'294'967'290);
}

}  // namespace
}  // namespace Vask
