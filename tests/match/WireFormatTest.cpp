/*
 * Checks the exact text an online match sends to its server, down to the line breaks and
 * indentation of the JSON. The fixture begins a battle, connects it to a fake server and sets the
 * frame number; a test then calls a sender, or plays the battle until it sends by itself, and
 * compares what the server got. Begin comes before Connect, and the frame is set last because many
 * packets carry it. Reading the server's text also empties it, so what one step leaves unread
 * shows up in the next comparison.
 */
#include "battle/ui/BattleUI.h"
#include "match/OnlineBattleTest.h"

namespace Testing {
namespace {

using namespace testing;
using namespace Vask;
using Ints = std::vector<int>;

using WireFormat = OnlineBattleTest;

// A packet is ",9,", a JSON object and a closing "@". The cases also fix how values are written:
// true and false become 1 and 0, an empty list stays "[]", 5'000'000'000 passes whole although it
// needs more than 32 bits, and a position given as {2, -0.5f} goes out as three numbers, the last
// 0.0.
TEST_F(WireFormat, EveryBattleMessageIsWrittenByteForByte) {
  Begin();
  Connect();
  // No argument below is 77, so a 77 in an expected text can only be the frame. Its place differs
  // from command to command: arg2 in 102, arg3 in 107, arg1 in 208.
  Frame() = 77;
  PvpNetworkManager& match = Match();
  // clang-format off
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { match.SendLoadingCompleted(); }, ",9,{\n  \"cmd\": 101,\n  \"arg1\": \"me\"\n}@"},
      {[&] { match.SendSyncEnemyHp(2); },
       ",9,{\n  \"cmd\": 102,\n  \"arg1\": 2,\n  \"arg2\": 77,\n  \"arg3\": \"me\"\n}@"},
      {[&] { match.SendSyncBossId(4); }, ",9,{\n  \"cmd\": 104,\n  \"arg1\": 4\n}@"},
      {[&] { match.SendGiveUp(); }, ",9,{\n  \"cmd\": 106\n}@"},
      {[&] { match.SendSyncResultData(std::vector<std::int64_t>{5'000'000'000, 0}, Ints{7}); },
       ",9,{\n  \"cmd\": 107,\n  \"arg1\": [\n    5000000000,\n    0\n  ],\n  \"arg2\": [\n    7\n  ],\n"
       "  \"arg3\": 77\n}@"},
      {[&] { match.SendAskTotalData(); }, ",9,{\n  \"cmd\": 108,\n  \"arg1\": \"me\"\n}@"},
      {[&] { match.SendSyncTotalData(61, Ints{14}, Ints{3}, Ints{2}, Ints{1, 5}); },
       ",9,{\n  \"cmd\": 109,\n  \"arg1\": \"me\",\n  \"arg2\": 61,\n  \"arg3\": 77,\n  \"arg4\": [\n    14\n  ],\n"
       "  \"arg5\": [\n    3\n  ],\n  \"arg6\": [\n    2\n  ],\n  \"arg7\": [\n    1,\n    5\n  ]\n}@"},
      {[&] { match.SendSyncGoBackground(0); }, ",9,{\n  \"cmd\": 110,\n  \"arg1\": 0\n}@"},
      {[&] { match.SendPlayerCreateUnitCmd(120, 130, 14, 4, 58); },
       ",9,{\n  \"cmd\": 200,\n  \"arg1\": 120,\n  \"arg2\": 130,\n  \"arg3\": 14,\n  \"arg4\": 4,\n"
       "  \"arg5\": 58\n}@"},
      {[&] { match.SendPlayerUpgradeUnitCmd(120, 0, 2); },
       ",9,{\n  \"cmd\": 201,\n  \"arg1\": 120,\n  \"arg2\": 0,\n  \"arg3\": 2\n}@"},
      {[&] { match.SendPlayerCombineUnitCmd(120, 130, 9, 8, 3); },
       ",9,{\n  \"cmd\": 202,\n  \"arg1\": 120,\n  \"arg2\": 130,\n  \"arg3\": 9,\n  \"arg4\": 8,\n  \"arg5\": 3\n}@"},
      {[&] { match.SendPlayerMiddleBossEnemySpwan(120, 33); },
       ",9,{\n  \"cmd\": 203,\n  \"arg1\": 120,\n  \"arg2\": 33\n}@"},
      {[&] { match.SendPlayerEnemySpwan(120, 33, 2, true, 4); },
       ",9,{\n  \"cmd\": 204,\n  \"arg1\": 120,\n  \"arg2\": 33,\n  \"arg3\": 2,\n  \"arg4\": 1,\n  \"arg5\": 4\n}@"},
      {[&] { match.SendSyncEnemyDie(120, 33, 3); },
       ",9,{\n  \"cmd\": 205,\n  \"arg1\": 120,\n  \"arg2\": 33,\n  \"arg3\": 3\n}@"},
      {[&] { match.SendPlayerEnemySpwanByBoss(120, 33, 1, false, 4); },
       ",9,{\n  \"cmd\": 206,\n  \"arg1\": 120,\n  \"arg2\": 33,\n  \"arg3\": 1,\n  \"arg4\": 0,\n  \"arg5\": 4\n}@"},
      {[&] { match.SendSyncUnit({}, {}, {}); },
       ",9,{\n  \"cmd\": 207,\n  \"arg1\": \"me\",\n  \"arg2\": 77,\n  \"arg3\": [],\n  \"arg4\": [],\n"
       "  \"arg5\": []\n}@"},
      {[&] { match.SendSyncSkillChangeStarGrade(1230, 12, 3, {2, -0.5f}); },
       ",9,{\n  \"cmd\": 208,\n  \"arg1\": 77,\n  \"arg2\": 1230,\n  \"arg3\": 12,\n  \"arg4\": 3,\n  \"arg5\": 2.0,\n"
       "  \"arg6\": -0.5,\n  \"arg7\": 0.0\n}@"},
      {[&] { match.SendSyncSkillShield(5, 6); },
       ",9,{\n  \"cmd\": 209,\n  \"arg1\": 77,\n  \"arg2\": 5,\n  \"arg3\": 6\n}@"},
      {[&] { match.SendSyncBossClear(); }, ",9,{\n  \"cmd\": 210\n}@"},
      {[&] { match.SendSyncBossSkillSilent(5); }, ",9,{\n  \"cmd\": 300,\n  \"arg1\": 77,\n  \"arg2\": 5\n}@"},
      {[&] { match.SendSyncBossSkillAuthority(Ints{0}, Ints{4}); },
       ",9,{\n  \"cmd\": 301,\n  \"arg1\": 77,\n  \"arg2\": [\n    0\n  ],\n  \"arg3\": [\n    4\n  ]\n}@"},
      {[&] { match.SendSyncBossSkillMeteor(1); }, ",9,{\n  \"cmd\": 302,\n  \"arg1\": 77,\n  \"arg2\": 1\n}@"},
      {[&] { match.SendSyncBossSkillRoar(Ints{9}); },
       ",9,{\n  \"cmd\": 303,\n  \"arg1\": 77,\n  \"arg2\": [\n    9\n  ]\n}@"},
  };
  // clang-format on
  for (const auto& [send, text] : cases) {
    // Send and read take turns, so the text compared is that of one packet and the order of the
    // cases does not matter.
    send();
    EXPECT_EQ(server_.Written(), text);
  }
}

TEST(Packets, FloatsReadBackAndTextsAreEscaped) {
  // Cuts the written value out of a packet with one argument. It begins after the eight characters
  // of the key, its colon and the space, and ends before the last three, which are the line break,
  // "}" and "@".
  const auto value = [](const auto& argument) {
    const std::string message = MakePacket(CMD_Give_Up, argument).Message();
    const size_t start = message.find("\"arg1\": ") + 8;
    return message.substr(start, message.size() - 3 - start);
  };
  // A whole number keeps its ".0", so that it still reads as a float. One third needs nine digits
  // to read back as the same float, while 0.1 stays short. 1234567 is written out, but ten million
  // already takes an exponent.
  const std::pair<float, const char*> floats[] = {{0.1f, "0.1"},          {-3, "-3.0"},    {1.0f / 3, "0.333333343"},
                                                  {1234567, "1234567.0"}, {1e7f, "1E+07"}, {1e-5f, "1E-05"}};
  for (const auto& [number, text] : floats) EXPECT_EQ(value(number), text);
  EXPECT_EQ(value(std::string("a\"\\\n\x01장")), R"("a\"\\\n\u0001장")");
}

// The first hit leaves the castle 1 hp and the second 0, and both values are sent. Only the fall
// adds the result and then quit.
TEST_F(WireFormat, AFallingCastleSendsItsHpThenThePeersScoreAndLeaves) {
  Begin();
  Connect();
  Frame() = 5;
  // The first number is the place in the list and the second the amount: this gives [0,900,0,0,0],
  // and the kills below give [0,0,0,0,3].
  Second().AddAttackDamage(1, 900);
  Second().AddKillEnemy(4, 3);
  Battle().HitToCastle(2, true);
  Battle().HitToCastle(2, true);
  EXPECT_EQ(Compact(server_.Written()), PeerPacket(102, {"1", "5", R"("me")"}) + "@" +
                                            PeerPacket(102, {"0", "5", R"("me")"}) + "@" +
                                            PeerPacket(107, {"[0,900,0,0,0]", "[0,0,0,0,3]", "5"}) + "@,quit@");
}

TEST_F(WireFormat, ASurrenderGivesUpAndLeavesTheRoomTwice) {
  Begin();
  Connect();
  TickSeconds(2);
  Tap("BattleUI::OnSerrenderButton");
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_EQ(server_.Written(), ",9,{\n  \"cmd\": 106\n}@,quit@");
  // Leaving the scene sends quit once more. The read above took the first one, so this text holds
  // the second alone.
  Battle().battleUI_->GoNextScene();
  EXPECT_EQ(server_.Written(), ",quit@");
}

}  // namespace
}  // namespace Testing
