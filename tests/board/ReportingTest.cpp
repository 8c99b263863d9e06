// What the local board tells the peer. Both sides hold one deck, so a report handed back must make the mirror follow.
#include <sstream>

#include "battle/ui/BattleUI.h"
#include "board/BoardTest.h"
#include "match/FakeBattleServer.h"
#include "skills/SkillBase.h"
#include "skills/SkillFactory.h"
#include "skills/objects/ObjectShieldType.h"

namespace Testing {
namespace {

using namespace testing;
using enum SkillType;

enum BossSkillId { kSilence = 21, kMeteor = 31, kRoar = 41, kAuthority = 51 };

// Runs a local board against a fake server and can play its reports back to the mirror. A test
// starts with BeginLinked, acts on Local(), then either compares Sent() with a Message or calls
// HandBack and compares the two boards. Both Sent() and HandBack() use up what the server has
// written, so a report can be read once.
class ReportingTest : public BoardTest {
 protected:
  // HandBack looks for the name set in userID_g. The last Written() throws away the traffic of the
  // connection, so the first Sent() of a test holds nothing but what the test caused.
  void BeginLinked(std::vector<int> generals = {}) {
    Data().userID_g = "me";
    BeginOnline(std::move(generals));
    Mode().bBossState_ = true;
    server_.Announce();
    SocketNetworkManager::Instance().ConnectServer();
    Tick();
    server_.Accept();
    server_.Written();
  }

  static void PlaceOnBoth(const Units& units) {
    for (const PlayerState side : kBothSides) {
      // Walks a copy of the list, as RemoveUnit takes units out of the original. Both sides are
      // filled in the same order, which gives a unit the same place in both lists.
      for (Turret* unit : std::vector(BoardOf(side).buildedUnitTurrets)) BoardOf(side).RemoveUnit(*unit);
      for (const auto& [slot, card, stars] : units) PlaceUnit(side, slot, card, stars);
    }
  }

  static void AskForMerge(int sourceSlot, int targetSlot) {
    Local().mixTurretSource_ = {sourceSlot, false};
    Local().SetMixTurret(targetSlot);
  }

  static void Cast(BossSkillId id) {
    Node& boss = StandingEnemy().GetNode();
    SkillBase& skill = *AttachBossSkill(boss, Data().GetSkillInfo(id));
    skill.SetSkill(Data().GetSkillInfo(id), nullptr, nullptr, false);
    skill.ExcuteSkill(&boss);
  }

  std::string Sent() { return Compact(server_.Written()); }

  /// Receives all that was sent as if the peer had sent it.
  void HandBack() {
    std::istringstream sent(Sent());
    for (std::string message; std::getline(sent, message, '@');) {
      // The four characters replaced include the quotes, so the message then bears the peer's
      // name.
      if (const size_t me = message.find(R"("me")"); me != std::string::npos) message.replace(me, 4, R"("peer")");
      SocketNetworkManager::Dispatch(message);
    }
  }

  template <class... Args>
  static std::string Message(int cmd, const Args&... args) {
    return PeerPacket(cmd, {fmt::format("{}", args)...}) + "@";
  }

  FakeBattleServer server_;
};

TEST_F(ReportingTest, ASummonIsToldWhenItHappensAndAMergeWhenItIsAskedFor) {
  BeginLinked();
  const int due = Queue().frameIndex_ + 10;
  Local().OnSpwanMyUnitTurret();
  EXPECT_EQ(Sent(), "");
  Tick(kCommandTicks);
  const auto [slot, card, stars] = UnitsOf(Local()).at(0);
  // A summon asked for on frame 50 is told with frames 60 and 70, since it runs ten frames later;
  // the merge below, told at once, would carry 50 and 60.
  EXPECT_EQ(Sent(), Message(200, due, due + 10, slot, card, BattleUI::Instance()->roundTime_));

  PlaceOnBoth({{3, 0, 1}, {9, 0, 1}});
  const int now = Queue().frameIndex_;
  // A merge of a slot with itself sends nothing, so the string expected below holds the second
  // request alone.
  AskForMerge(3, 3);
  AskForMerge(3, 9);
  EXPECT_EQ(Sent(), Message(202, now, now + 10, 9, 3, Queue().cmdListForSave_.back().deckIndex_));
}

TEST_F(ReportingTest, ALevelUpIsToldOnlyOnceItIsPaid) {
  BeginLinked();
  PlaceOnBoth({{0, 2, 1}});
  Local().OnSpwanMyUnitTurret();  // runs first, and leaves too little
  Local().OnCardDeckSlot(2);
  TickSeconds(0.6f);
  // Had the unpaid level up been told, the mirror would have raised its units while the local ones
  // stayed.
  EXPECT_THAT(Sent(), AllOf(HasSubstr(R"("cmd":200)"), Not(HasSubstr(R"("cmd":201)"))));

  Local().currentSP_ = 100;
  const int now = Queue().frameIndex_;
  Local().OnCardDeckSlot(2);
  Tick();
  EXPECT_EQ(Sent(), Message(201, now + 5, 0, 2));
}

TEST_F(ReportingTest, ARecruitReachesTheMirror) {
  BeginLinked({GeneralWith(CreateUnit)});
  PlaceOnBoth({{0, 0, 3}, {1, 0, 3}});
  AskForMerge(0, 1);
  Tick(kCommandTicks);
  HandBack();
  Tick(kCommandTicks);
  // The merge makes one unit of two and the recruit makes it two again; without this count, boards
  // that both lack the recruit would pass.
  EXPECT_EQ(Second().UnitCount(), 2);
  EXPECT_EQ(UnitsOf(Second()), UnitsOf(Local()));
}

TEST_F(ReportingTest, AUnitThatChangesOrDiesByItsOwnSkillDoesSoOnTheMirror) {
  BeginLinked({GeneralWith(ChangeUnitAndStarGradeUpDown), GeneralWith(UpStarAndChaneUnit)});
  for (const Units& start : {Units{{4, 0, 1}}, Units{{4, 0, 3}}, Units{{4, 1, 1}}}) {
    PlaceOnBoth(start);
    Local().GetTurret(4)->attackSkill_->m_skillFactor[0] = 0;  // the gambler loses, the other grows at once
    // Ends on the tick of the first change, so that the report handed back is of that change; the
    // cap of 7200 ticks is two minutes.
    TickUntil([&] { return UnitsOf(Local()) != start; }, 60 * 120);
    HandBack();
    EXPECT_EQ(UnitsOf(Second()), UnitsOf(Local()));
  }
}

TEST_F(ReportingTest, AStarChangerNamesItsUnitByItsPlaceInTheList) {
  const int saboteur = GeneralInstalling(ObjectActiveType::StarLevelDown);
  const SkillInfo& skill = *Data().GetSkillInfo(Data().GetGeneral(saboteur)->attackSkillID);
  BeginLinked({saboteur});
  PlaceOnBoth({{11, 0, 2}, {6, 0, 2}});
  const int due = Queue().frameIndex_ + 10;
  AskForMerge(11, 6);
  Sent();
  TickSeconds(3);
  // Reads the target off the mirror: if its first unit fell from two stars to one, place 0 was
  // struck, otherwise place 1. Place 0 is slot 11, the one placed first, not the lower slot 6.
  const int struck = Second().TakeSnapshot().starLevels.at(0) == 1 ? 0 : 1;
  EXPECT_THAT(Sent(), StartsWith(fmt::format(R"(,9,{{"cmd":208,"arg1":{},"arg2":{},"arg3":{},"arg4":{},)", due,
                                             skill.id_, skill.objectId, struck)));
}

TEST_F(ReportingTest, AShieldReachesTheMirrorThoughItsCasterIsGoneAndAbsorbsTheSameBossSkill) {
  BeginLinked({GeneralInstalling(ObjectActiveType::Shield)});
  for (const BossSkillId id : {kAuthority, kRoar, kMeteor}) {
    SCOPED_TRACE(id);
    PlaceOnBoth({{12, 1, 2}, {3, 0, 1}, {8, 0, 1}});
    AskForMerge(3, 8);
    HandBack();
    Tick(kCommandTicks);
    // The caster goes from both boards before the shield's report is handed back, so the mirror
    // has to shield slot 12 without it.
    for (const PlayerState side : kBothSides) BoardOf(side).RemoveUnit(*BoardOf(side).GetTurret(8));
    HandBack();
    TickSeconds(1);
    ASSERT_TRUE(Second().GetTurret(12)->shieldObject_);

    Cast(id);
    HandBack();
    TickSeconds(2);
    for (const PlayerState side : kBothSides) {
      ASSERT_EQ(UnitsOf(BoardOf(side)), (Units{{12, 1, 2}}));
      EXPECT_FALSE(BoardOf(side).GetTurret(12)->shieldObject_);
    }
  }
}

TEST_F(ReportingTest, AShieldedUnitIsNamedAsItselfAndNotAsTheFirstUnit) {
  BeginLinked({GeneralInstalling(ObjectActiveType::Shield)});
  const auto shield = [this](int slot) {
    Turret& caster = PlaceUnit(kMine, 0, 0);
    caster.attackSkill_->ExcuteSkill(&Local().GetTurret(7)->GetNode());  // which leaves one unit to choose
    Local().RemoveUnit(caster);
    TickSeconds(1);
    ASSERT_TRUE(Local().GetTurret(slot)->shieldObject_);
    Sent();
  };
  PlaceOnBoth({{7, 1, 2}, {12, 3, 2}});
  shield(12);
  Cast(kAuthority);
  // Both places are named. Slot 7 got a new card, while slot 12 is told with card 3, the one it
  // already has, because its shield took the hit.
  EXPECT_EQ(Sent(), Message(301, Queue().frameIndex_, "[0,1]",
                            fmt::format("[{},3]", Local().GetTurret(7)->unitData_.deckIndex_)));

  PlaceOnBoth({{7, 1, 2}, {12, 3, 2}});
  shield(12);
  Local().RemoveUnit(*Local().GetTurret(7));
  Cast(kRoar);
  EXPECT_EQ(Sent(), Message(303, Queue().frameIndex_, "[12]"));
}

TEST_F(ReportingTest, ASilenceDoesNotOvertakeTheMergeBeforeIt) {
  BeginLinked();
  PlaceOnBoth({{3, 0, 1}, {8, 0, 1}});
  AskForMerge(3, 8);
  Tick(kCommandTicks);
  Cast(kSilence);
  // The mirror gets the merge and the silence together. The merge still has to wait in its queue,
  // so a silence applied on receipt would come before the merged unit in slot 8 exists.
  HandBack();
  Tick(kCommandTicks);
  EXPECT_EQ(UnitsOf(Second()), UnitsOf(Local()));
  EXPECT_TRUE(Second().GetTurret(8)->bSilent_);
}

}  // namespace
}  // namespace Testing
