/*
 * Plays the peer's part in online battles and checks how the second board, the mirror of the
 * peer's, follows the packets. Most tests hand a packet to the game through Receive or Dispatch,
 * tick until its due frame has passed, and compare the board as a short text. Tests that look at
 * the game's own packets call Connect first and read them from the fake server. The last test
 * feeds generated, partly broken packets into running battles and checks that the board stays
 * consistent.
 */
#include <random>

#include "battle/ui/BattleUI.h"
#include "engine/base/Log.h"
#include "match/OnlineBattleTest.h"
#include "skills/SkillBase.h"
#include "skills/SkillFactory.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Vask;
using Args = std::vector<std::string>;

class Mirror : public OnlineBattleTest {
 protected:
  /// "slot:deck*stars" of each unit, in the order of placement.
  static std::string Units(const Board& board = Second()) {
    // A space follows every unit, the last one too, so expected texts end in a space and an empty
    // board gives an empty text.
    std::string text;
    for (const Turret* unit : board.buildedUnitTurrets) {
      const GeneralData& record = unit->unitData_;
      text += fmt::format("{}:{}*{} ", unit->buildSlotIndex, record.deckIndex_, record.unitStarLevel);
    }
    return text;
  }

  /// All that a packet can change at once.
  static std::string State() {
    // It leaves out bGameOver_, which tests have to check on their own.
    return fmt::format("{}| {} {} {} {} {} {} {}", Units(), Frame(), CmdHandler::Instance()->cmdListForSave_.size(),
                       Battle().netPlayerCastleHp_, Battle().bossInfo_->id, Battle().resultEnemyKillCnt_[0],
                       Second().myGeneralDeck[0].unitInGameLevel, Second().skillObejctRoot_->Children().size());
  }
};

TEST_F(Mirror, ABadPacketChangesNothing) {
  Begin(false);
  Connect();
  // Gives the packets about slot 3 a real unit to refer to, so that they are refused for their
  // other values and not for an empty slot.
  PlaceUnit(kNet, 3, 1, 2);
  const std::string before = State();
  const std::string levels = "[2,1,1,1,1]";
  // Many cases differ from a plausible packet in one value. 4294967796 is 2^32 + 500, which would
  // pass for frame 500 if it were cut to 32 bits. In 303 slot 3 is good and 15 is not, and the
  // good half must not be carried out either.
  const std::pair<int, Args> cases[] = {
      {102, {"0", "0", R"("me")"}},
      {102, {"0", "0", R"("stranger")"}},
      {102, {"4", "0", kPeer}},
      {102, {R"("0")", "0", kPeer}},
      {104, {"6"}},
      {104, {"2.5"}},
      {107, {"[1,1,1,1]", "[1,1,1,1,1]"}},
      {107, {"[1,1,1,1,-1]", "[1,1,1,1,1]"}},
      {108, {R"("me")"}},
      {109, {kPeer, "9", "500", "[]", "[]", "[]", "[2,1,1,1,1,1]"}},
      {109, {kPeer, "9", "500", "[]", "[]", "[]", "[6,1,1,1,1]"}},
      {109, {kPeer, "9", "-1", "[]", "[]", "[]", levels}},
      {109, {kPeer, "-9", "500", "[]", "[]", "[]", levels}},
      {200, {"500", "510", "15", "0", "9"}},
      {200, {"500", "510", "0", "5", "9"}},
      {200, {"500", "510", "0", "0"}},
      {200, {"500", "2000000000", "0", "0", "9"}},
      {200, {"4294967796", "510", "0", "0", "9"}},
      {201, {"0", "0", "5"}},
      {202, {"0", "10", "3", "3", "0"}},
      {203, {"-1", "1"}},
      {204, {"0", "1", "9", "0", "0"}},
      {205, {"999999", "1", "1"}},
      {207, {kPeer, "0", "[1,2]", "[0]", "[1,1]"}},
      {207, {kPeer, "0", "[1]", "[0]", "[8]"}},
      {207, {kPeer, "0", "[1]", "[0]", "[0]"}},
      {207, {kPeer, "0", "1", "0", "1"}},
      {301, {"0", "[0,0]", "[4]"}},
      {301, {"0", "[1]", "[4]"}},
      {302, {"0", "1"}},
      {303, {"0", "[3,15]"}},
      {999, {}},
  };
  for (const auto& [cmd, args] : cases) {
    Receive(cmd, args);
    ASSERT_EQ(State(), before) << PeerPacket(cmd, args);
  }
  // These fail before their arguments matter: missing parts, an array in place of the object, no
  // cmd, a cmd given as text, or a 7 where PeerPacket writes 9.
  for (const char* message : {"", ",", ",9", ",9,", ",9,[106]", ",9,{}", R"(,9,{"cmd":"106"})", R"(,7,{"cmd":106})"}) {
    SocketNetworkManager::Dispatch(message);
  }
  EXPECT_FALSE(Battle().bGameOver_);
  EXPECT_EQ(server_.Written(), "");
}

TEST_F(Mirror, NobodyEndsABattleAgainstTheComputer) {
  // Arrives before any battle has been started here, and has to be harmless then too.
  Receive(106);
  UseOpponent({51, 30, 168, 115, 156});
  StartQuiet();
  Receive(106);
  Receive(102, {"0", "0", kPeer});
  EXPECT_FALSE(Battle().bGameOver_);
}

TEST_F(Mirror, OnlyThePeersWordLowersItsCastleAndItsScoreFollowsTheFall) {
  Begin();
  // A hit seen on this side leaves the peer's castle at 3. The 102 packets below then set it to
  // the number they carry, first 1 and then 0, which ends the battle as a win.
  Battle().HitToCastle(3, false);
  EXPECT_EQ(Battle().netPlayerCastleHp_, 3);
  Receive(102, {"1", "0", kPeer});
  EXPECT_EQ(Battle().netPlayerCastleHp_, 1);
  Receive(102, {"0", "0", kPeer});
  EXPECT_TRUE(Battle().bGameOver_ && Battle().bWinPlayer_);
  // Comes after the end of the battle and still counts. The damage needs more than 32 bits.
  Receive(107, {"[5000000000,0,0,0,0]", "[0,0,0,0,9]", "0"});
  EXPECT_EQ(Battle().resultEnemyAttackDamage_[0], 5'000'000'000);
  EXPECT_EQ(Battle().resultEnemyKillCnt_[4], 9);
}

TEST_F(Mirror, TheOtherClientFollowsTheMastersClockAndBoss) {
  for (const bool master : {true, false}) {
    Begin(master);
    Receive(200, {"100", "110", "7", "2", "33"});
    Receive(104, {"4"});
    EXPECT_EQ(Frame(), master ? 0 : 100);
    EXPECT_EQ(Battle().bossInfo_->id, master ? 1 : 4);
    // The summon is due at frame 110. The other client has jumped to frame 100 and needs about 10
    // ticks, while the master keeps its own clock at 0 and needs about 110.
    EXPECT_NEAR(TickUntil([] { return Units() == "7:2*1 "; }), master ? 110 : 10, 2);
  }
}

TEST_F(Mirror, ClocksThatDriftApartHoldBackNoCommandOfThePlayer) {
  Begin(false);
  // Names frame 3000 while this battle has barely begun. Neither the player's summon nor this
  // enemy may take 3000 ticks to appear.
  Receive(204, {"3000", "1", "1", "0", "0"});
  Local().OnSpwanMyUnitTurret();
  Tick(15);
  EXPECT_EQ(Local().UnitCount(), 1);
  EXPECT_THAT(Second().enemyList_, SizeIs(1));

  Frame() = 3000;
  Local().OnSpwanMyUnitTurret();
  // Arrives with frame 50 right after the player has asked for a summon at frame 3000. If that
  // summon had to wait for the clock to climb back, the count would still be 1 after 15 ticks.
  Receive(200, {"50", "60", "0", "0", "33"});
  Tick(15);
  EXPECT_EQ(Local().UnitCount(), 2);
}

TEST_F(Mirror, ASnapshotAddsRedealsRegradesAndRemoves) {
  Begin();
  for (const int slot : {0, 1, 2, 3}) PlaceUnit(kNet, slot, 1, 2);
  // The same pointer after the snapshot shows that a unit which did not change was left alone, not
  // built anew.
  const SkillBase* untouched = Second().GetTurret(0)->attackSkill_;
  // Differs from the starting level, so the strength of the unit redealt to card 4 shows whether
  // this level was used.
  Second().myGeneralDeck[4].unitInGameLevel = 3;

  // The three lists run in parallel: slots, cards, stars. Slot 0 matches what is there, slot 1
  // changes from card 1 to 4, slot 2 rises from 2 stars to 5, slot 9 is new, and slot 3 is not
  // listed and so is removed.
  Receive(207, {kPeer, "0", "[0,1,2,9]", "[1,4,1,0]", "[2,2,5,7]"});
  EXPECT_EQ(Units(), "0:1*2 1:4*2 2:1*5 9:0*7 ");
  EXPECT_EQ(Second().GetTurret(0)->attackSkill_, untouched);
  EXPECT_EQ(Second().GetTurret(1)->unitData_.ap_, Second().MakeUnitData(4, 2).ap_);
  EXPECT_EQ(Second().GetTurret(1)->unitData_.generalInfo->id, 156);

  Receive(207, {kPeer, "0", "[]", "[]", "[]"});
  EXPECT_EQ(Units(), "");
}

TEST_F(Mirror, AfterTheBackgroundTheWholeBoardOutranksTheInputsThatLedToIt) {
  Begin();
  Connect();
  GetPilot().GetGame().SetPaused(true);
  GetPilot().GetGame().SetPaused(false);
  // The order matters as well: 110 goes out before 108. The text is not compacted here, hence the
  // space after each colon.
  EXPECT_THAT(server_.Written(), ContainsRegex(R"("cmd": 110.*"cmd": 108)"));

  // These four are due at frames 30 to 70, all before the snapshot's frame 600. Any that outlived
  // it would be overdue and run at once, adding units or changing levels that the checks below
  // would show.
  Receive(200, {"20", "30", "4", "1", "79"});
  Receive(200, {"30", "40", "5", "1", "79"});
  Receive(201, {"50", "0", "1"});
  Receive(202, {"60", "70", "4", "5", "3"});
  Receive(109, {kPeer, "70", "600", "[4]", "[3]", "[2]", "[1,2,1,1,4]"});
  EXPECT_EQ(Frame(), 600);
  TickSeconds(11);

  EXPECT_EQ(Units(), "4:3*2 ");
  EXPECT_EQ(Second().myGeneralDeck[1].unitInGameLevel, 2);
  EXPECT_EQ(Second().myGeneralDeck[4].unitInGameLevel, 4);
  EXPECT_FALSE(IsShown("PopupControlUI"));
}

TEST_F(Mirror, ItAnswersWithItsOwnBoard) {
  Begin();
  Connect();
  PlaceUnit(kMine, 6, 2, 3);
  Local().myGeneralDeck[2].unitInGameLevel = 4;
  Frame() = 321;
  Receive(108, {kPeer});
  // The arguments are the sender, the round time, the frame, then slots, cards, stars and the five
  // card levels. The link adds the closing @.
  EXPECT_EQ(Compact(server_.Written()), PeerPacket(109, {R"("me")", std::to_string(Setting().roundFirstTime_), "321",
                                                         "[6]", "[2]", "[3]", "[1,1,4,1,1]"}) +
                                            "@");
}

TEST_F(Mirror, WhatABossDoesToABoardItsMessagesDoToTheMirror) {
  constexpr int kSilence = 21, kMeteor = 31, kRoar = 41, kAuthority = 51;
  Begin();
  Connect();
  Mode().bBossState_ = true;
  for (const PlayerState side : kBothSides) {
    // Both sides are filled in the same order, since Units lists units as they were placed. Slot
    // 9, for example, gets card 4 with 2 stars.
    for (const int slot : {9, 2, 14, 0, 7, 5}) PlaceUnit(side, slot, slot % 5, 1 + slot % 2);
  }
  for (const int id : {kRoar, kAuthority, kMeteor, kRoar, kSilence}) {
    const std::string before = Units(Local());
    Node& boss = SpawnEnemy(kMine, 1'000'000'000).GetNode();
    SkillBase& skill = *AttachBossSkill(boss, Data().GetSkillInfo(id));
    skill.SetSkill(Data().GetSkillInfo(id), nullptr, nullptr, false);
    skill.ExcuteSkill(&boss);
    std::istringstream written(server_.Written());
    // Plays the game's own messages back to it as if the peer had sent them, so that the second
    // board goes through what the skill has just done to the first.
    for (std::string message; std::getline(written, message, '@');) SocketNetworkManager::Dispatch(message);
    TickSeconds(1.5f);

    ASSERT_EQ(Units(), Units(Local())) << id;
    // Silence alone leaves slots, cards and stars as they were, which is why bSilent_ is compared
    // separately below.
    EXPECT_EQ(Units() == before, id == kSilence);
    for (const Turret* unit : Local().buildedUnitTurrets) {
      EXPECT_EQ(Second().GetTurret(unit->buildSlotIndex)->bSilent_, unit->bSilent_);
    }
  }
}

TEST_F(Mirror, APeerWhoNeverLoadsLosesBySilence) {
  UseOnlinePeer({51, 30, 168, 115, 156});
  Enter(BattleKind::Practice);
  Match().bNetPlayerLoadingCompleted_ = false;
  Data().cheatNoDamage_g = true;
  AnswerUploadsWith(R"({"result":1})");
  // TickUntil gives the number of ticks it took: the battle does start without the peer, but only
  // after more than 1700.
  EXPECT_GT(TickUntil([] { return Battle().bStart_; }, 2000), 1700);
  TickUntil([] { return Battle().bGameOver_; }, 3700);
  EXPECT_TRUE(Battle().bWinPlayer_);
}

/// Packets that are nearly right: most get past the door, with values that no honest peer would choose.
class Mutator {
 public:
  // One length, 0 to 15, serves the lists of a packet, so that parallel lists agree and get past a
  // check of their sizes. One argument in 25 is replaced by an oddity.
  std::string Next(int frame) {
    const auto& [cmd, shape] = kShapes[Below(std::size(kShapes))];
    const size_t length = Below(16);
    Args args;
    for (const char kind : shape)
      args.push_back(Below(25) == 0 ? kOddities[Below(kOddities.size())] : Value(kind, length, frame));
    std::string packet = PeerPacket(cmd, args);
    // The byte is changed before the cut, because the cut can leave an empty packet and Below(0)
    // would divide by zero.
    if (Below(20) == 0) packet[Below(packet.size())] = static_cast<char>(random_());
    if (Below(40) == 0) packet.resize(Below(packet.size()));
    return packet;
  }

 private:
  // One letter for each argument, read by Value. A capital stands for a list of what the small
  // letter gives. 202 is listed twice and so is drawn twice as often.
  static constexpr std::pair<int, std::string_view> kShapes[] = {
      {100, "u"},  {101, "u"},       {102, "lfu"}, {103, "n"},     {104, "l"},     {105, "l"},       {107, "LLf"},
      {108, "u"},  {109, "unfSDGL"}, {110, "n"},   {200, "ffsdn"}, {201, "ffd"},   {202, "ffssd"},   {202, "ffssd"},
      {203, "fn"}, {204, "fnddd"},   {205, "fnd"}, {206, "fnddd"}, {207, "ufSDG"}, {208, "fkosxxx"}, {209, "fss"},
      {210, ""},   {300, "fs"},      {301, "fSD"}, {302, "fs"},    {303, "fS"}};
  // Each is valid JSON, so the packet still parses and the value itself is put to the test.
  // 9223372036854775808 is one more than a signed 64-bit number holds.
  static constexpr std::array kOddities{"-1",   "15",    "2147483647", "-2147483648", "9223372036854775808",
                                        "1e39", "0.5",   "null",       "true",        "\"\"",
                                        "[]",   "[[0]]", "{}"};

  size_t Below(size_t limit) { return random_() % limit; }

  std::string Value(char kind, size_t length, int frame) {
    const DataMgr& data = DataMgr::Instance();
    switch (kind) {
      case 'u': return R"("peer")";
      // From 30 frames behind the clock to 29 ahead, so that both overdue and waiting commands
      // occur.
      case 'f': return std::to_string(frame + static_cast<int>(Below(60)) - 30);
      case 's': return std::to_string(Below(15));
      case 'd': return std::to_string(Below(5));
      case 'l': return std::to_string(1 + Below(5));
      // One star in more than half of the draws, otherwise up to 7.
      case 'g': return std::to_string(1 + Below(2) * Below(7));
      case 'n': return std::to_string(Below(60));
      case 'x': return fmt::format("{}.5", Below(9));
      case 'k': return std::to_string((data.g_skillTable.begin() + Below(data.g_skillTable.size()))->id_);
      case 'o': return std::to_string((data.g_skillObjectTable.begin() + Below(data.g_skillObjectTable.size()))->id_);
      default: break;
    }
    // L always has five items, one for each card of a deck. The items are single values, which
    // ignore the length, hence the 0.
    Args items(kind == 'L' ? 5 : length);
    for (std::string& item : items) item = Value(static_cast<char>(std::tolower(kind)), 0, frame);
    return fmt::format("[{}]", fmt::join(items, ","));
  }

  // The fixed seed repeats the same packets on each run, so a failure can be reproduced.
  std::mt19937 random_{8};
};

TEST_F(Mirror, MutatedPacketsLeaveALiveBattleSound) {
  Log::SetLevel("error");
  Mutator mutator;
  std::mt19937 random(8);
  // Even rounds make this client the room master, odd ones the other. The last two are cooperative
  // battles.
  for (int round = 0; round < 6; ++round) {
    Deck deck;
    for (int& id : deck) id = (Data().g_generalExcel.begin() + random() % Data().g_generalExcel.size())->id;
    UseOnlinePeer(deck, round % 2 == 0);
    Start(round < 4 ? BattleKind::Practice : BattleKind::CoopPractice);
    Data().cheatNoDamage_g = true;
    AnswerUploadsWith(R"({"result":1})");
    Local().AddSp(10000);
    for (int tick = 0; tick < 300; ++tick) {
      for (int i = 0; i < 2; ++i) SocketNetworkManager::Dispatch(mutator.Next(Frame()));
      if (tick % 20 == 0) Local().OnSpwanMyUnitTurret();
      Tick();
      for (const Turret* unit : Second().buildedUnitTurrets) {
        // Finding the same unit through its slot shows that no two units share one.
        ASSERT_EQ(Second().GetTurret(unit->buildSlotIndex), unit);
        ASSERT_THAT(unit->unitData_.unitStarLevel, AllOf(Ge(1), Le(7)));
      }
    }
    // Guards against a test that passes because every packet was refused. The player's own 15
    // summons are not enough to exceed 20.
    EXPECT_GT(CmdHandler::Instance()->cmdListForSave_.size(), 20U);
  }
  Log::SetLevel("info");
}

}  // namespace
}  // namespace Testing
