/*
 * Checks the effects drawn over a battle: pooled particles, skill objects, and the numbers for hit
 * points, damage and gained SP. Numbers are read back through DigitsOf, which turns the pictures
 * of a number's digits into a string, and NumbersByDepth sorts the live damage numbers by drawing
 * order. The pool outlives a single number, so nodes are reused and the tests look at which are
 * active. The last test also depends on a depth count that goes on between battles of one program
 * run, and winds it to a known place first.
 */
#include <cstring>

#include "battle/ui/BattleScreenTest.h"
#include "board/effects/EnemyHpUIControl.h"
#include "board/effects/NumberEffects.h"
#include "core/EffectMgr.h"
#include "core/effects/FxPool.h"
#include "engine/draw/Image.h"
#include "engine/motion/Particles.h"

namespace Testing {
using namespace Vask;
namespace {

std::string DigitsOf(const Node& number) {
  std::string digits;
  for (const Image* place : number.GetAllInChildren<Image>()) {
    // Unused places are inactive and are skipped. The digit is the last character of the picture's
    // name, so the digit pictures have to end in their digit, and the images have to be met in
    // reading order.
    if (place->IsActive()) digits += place->GetPicture().back();
  }
  return digits;
}

const Node& DigitsIn(const Node& number) { return *number.Find("numberControl"); }

/// The damage numbers on show, from the deepest to the one on top.
std::vector<const Node*> NumbersByDepth() {
  std::vector<const Node*> numbers;
  for (const Node* number : FxPool::Instance()->damageNumberEffectPool->GetNode().Children()) {
    if (number->IsActive()) numbers.push_back(number);
  }
  // The pool's child order says nothing certain about depth, so the numbers are sorted by the
  // order they are drawn in, taken from the inner node.
  std::sort(numbers.begin(), numbers.end(),
            [](const Node* a, const Node* b) { return DigitsIn(*a).EffectiveOrder() < DigitsIn(*b).EffectiveOrder(); });
  return numbers;
}

}  // namespace

using BattleEffects = BattleScreenTest;

TEST_F(BattleEffects, EveryEffectRowHasATemplateThatEndsByItselfOrCanBeEnded) {
  Open(BattleKind::Practice);
  std::vector<Ref<Node>> shown;
  for (const EffectInfo& row : EffectMgr::Instance().g_effectTable) {
    if (row.type_ != EffectInfo::kPooledParticleType) continue;
    Node* effect = FxPool::Instance()->GetEffect(row.id_);
    ASSERT_NE(effect, nullptr) << row.resourceName_;
    const int place = static_cast<int>(shown.size());
    const int column = place % 5;
    const int line = place / 5;
    effect->SetWorldPosition({-2.2f + 1.1f * static_cast<float>(column), 3.5f - 0.8f * static_cast<float>(line)});
    shown.emplace_back(effect);
  }
  TickSeconds(0.15f);
  Look("effects");
  TickSeconds(2);
  for (const Ref<Node>& effect : shown) {
    // After these two seconds an effect that ends by itself has to be gone. One without
    // AutoKillPooled may still run, but then DestroyEffect must be able to stop it, as the last
    // check wants every effect inactive.
    EXPECT_TRUE(!effect->IsActive() || effect->Get<AutoKillPooled>() == nullptr) << effect->Name();
    if (auto* lasting = effect->Get<EffectControl>()) lasting->DestroyEffect();
    EXPECT_FALSE(effect->IsActive()) << effect->Name();
  }
}

TEST_F(BattleEffects, EverySkillObjectRowHasItsTemplate) {
  Open(BattleKind::Practice);
  for (const SkillObjectInfo& row : Data().g_skillObjectTable) {
    // A row without a prefab name has nothing to load.
    if (row.prefabName.empty()) continue;
    const Node& object = Template::Load(row.prefabName).Instantiate(*Local().skillObejctRoot_);
    EXPECT_TRUE(object.GetInChildren<Image>() || object.GetInChildren<Particles>()) << row.prefabName;
  }
  ExpectSoundScreen();
}

TEST_F(BattleEffects, LongNumbersShrinkAndAreCutAtNineDigits) {
  Open(BattleKind::Practice);
  auto& number = Template::Load("Battle/EnemyHpUI").Instantiate<EnemyHpUIControl>(Screen().GetNode());
  const Node& root = *number.GetNode().Find("numberRoot");
  // Nine digits at most are kept, from the front, so 12,345,678,901 loses its last two. Five
  // digits still have full size, six go down to 0.9 and nine to 0.6 with a small lift. A negative
  // value shows as 0.
  for (const auto& [value, digits, scale, lift] : {std::tuple{12'345'678'901LL, "123456789", 0.6f, 0.15f},
                                                   {654'321, "654321", 0.9f, 0.0f},
                                                   {90'210, "90210", 1.0f, 0.0f},
                                                   {-5, "0", 1.0f, 0.0f}}) {
    number.SetNumner(value);
    EXPECT_EQ(DigitsOf(root), digits);
    EXPECT_NEAR(root.Scale().x, scale, 1e-5);
    EXPECT_NEAR(root.Position().y, lift, 1e-5);
    // The first and last digit stand equally far from the middle; for "654321" these are children
    // 0 and 5.
    EXPECT_NEAR(root.Child(0).Position().x, -root.Child(static_cast<int>(std::strlen(digits)) - 1).Position().x, 1e-5);
  }

  auto& small = Template::Load("Battle/HpUI").Instantiate<HpUIControl>(Screen().GetNode());
  small.SetNumner(98765);
  // This number has room for four digits and also keeps the leading ones.
  EXPECT_EQ(DigitsOf(small.GetNode()), "9876");
}

TEST_F(BattleEffects, FloatingNumbersRiseAndGo) {
  Open(BattleKind::Practice);
  // Both rounds below look at this one node, so the first number must have gone back to the pool
  // before the second is shown.
  const Node& number = FxPool::Instance()->damageNumberEffectPool->GetNode().Child(0);
  for (const auto& [heal, color] : {std::pair{false, Color::FromBytes(255, 235, 4)}, {true, Color{0, 1, 0, 1}}}) {
    DamageNumberEffect::Show({1, 2}, 305, true, heal);
    EXPECT_EQ(DigitsOf(number), "305");
    EXPECT_EQ(number.Alpha(), 1);
    EXPECT_EQ(number.GetInChildren<Image>()->GetColor(), color);
    TickSeconds(0.4f);
    // It started at a height of 2, so it has risen by 0.4 by the time it goes.
    EXPECT_NEAR(number.WorldPosition().y, 2.4f, 1e-4);
    EXPECT_FALSE(number.IsActive());
  }

  const Node& slot = *Local().myUnitTurretSpwanPoints[7];
  Screen().ShowSpGainEffect(30, slot);
  EXPECT_NEAR(View("SpGainEffect").rect.Center().y, WorldToCanvas(slot.WorldPosition()).y, 1);
  TickSeconds(1.2f);
  EXPECT_FALSE(IsShown("SpGainEffect"));
}

TEST_F(BattleEffects, TheNewestOfACrowdOfNumbersIsOnTopAndACriticalOneStandsOut) {
  Open(BattleKind::Practice);
  const auto digitsOf = DigitsIn;
  // Only the last of the thirty is critical, so the top number can be compared with an ordinary
  // one.
  for (int i = 0; i < 30; ++i) DamageNumberEffect::Show({1, 2}, 100 + i, i == 29);

  const std::vector<const Node*> numbers = NumbersByDepth();
  ASSERT_EQ(numbers.size(), 30);
  EXPECT_EQ(DigitsOf(*numbers.back()), "129");
  EXPECT_EQ(DigitsOf(*numbers.front()), "100");
  float spread = 0;
  for (const Node* number : numbers) spread = std::max(spread, std::abs(digitsOf(*number).Position().x));
  EXPECT_GT(spread, 0.05f) << "they do not all stand on one spot";

  // The sizes are compared after ten ticks, with both numbers still on show and the critical one
  // more than 1.2 times as large.
  Tick(10);
  EXPECT_GT(digitsOf(*numbers.back()).Scale().x, digitsOf(*numbers.front()).Scale().x * 1.2f);
}

// The depths go round a band of them, and a battle that began where the one before left off would lay its newest
// numbers under the oldest as soon as it went round.
TEST_F(BattleEffects, EachBattleLaysItsNumbersFromTheBottomOfTheirDepths) {
  // Must bring the count so near the end of the band that thirty more would pass it. If the band's
  // length changes, this number has to change with it, or the test passes without showing
  // anything.
  constexpr int kNumbersBefore = 985;
  Open(BattleKind::Practice);
  // From the bottom of the band, wherever an earlier battle in this program left the count.
  FxPool& effects = *FxPool::Instance();
  // Each call hands out a depth and moves the count on. The loop draws until a depth comes out
  // that is not above the one before, which means that the count has just gone round.
  for (int last = effects.NextDamageNumberOrder(), next = 0; (next = effects.NextDamageNumberOrder()) > last;) {
    last = next;
  }
  for (int i = 0; i < kNumbersBefore; ++i) DamageNumberEffect::Show({1, 2}, i, false);

  Open(BattleKind::Practice);
  for (int i = 0; i < 30; ++i) DamageNumberEffect::Show({1, 2}, 100 + i, false);
  const std::vector<const Node*> numbers = NumbersByDepth();
  ASSERT_EQ(numbers.size(), 30);
  // Had the count gone on from the first battle, it would have gone round among these thirty, and
  // 129 would lie below older numbers.
  EXPECT_EQ(DigitsOf(*numbers.back()), "129");
  EXPECT_EQ(DigitsOf(*numbers.front()), "100");
}

}  // namespace Testing
