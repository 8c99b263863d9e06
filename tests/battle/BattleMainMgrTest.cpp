/*
 * Checks the life of a battle from its delayed start to the stored results: how castles fall, what
 * is uploaded, how replies change the player's data, and what goes into the replay and onto the
 * disk. Most tests start a quiet battle, set the state they need and end it with Finish, which
 * prepares the server's reply, calls GameOver and ticks so that the reply is handled. The recorded
 * uploads, the player's info and the mission counters then show the effect. The last tests count
 * disk flushes, which are deferred while a battle runs.
 */
#include <fmt/format.h>

#include "battle/ReplayControl.h"
#include "battle/SpawnWatch.h"
#include "battle/ui/BattleUI.h"
#include "core/files/LocalFiles.h"
#include "core/net/Outcomes.h"
#include "engine/Runtime.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "match/CmdHandler.h"
#include "support/Disks.h"
#include "support/Paths.h"

namespace Testing {
namespace {
using namespace Vask;
using namespace testing;

// Every amount differs, so a field stored in the wrong place shows up. The silver of 5000000000
// does not fit in 32 bits.
constexpr std::string_view kMatchReply =
    R"({"result":0,"accountLevel":4,"accountExp":55,"pvpRankPoint":130,"continueWinCnt":2,"moneySilver":5000000000,)"
    R"("gotchaTicket":9,"pvpRankRanking":17,"seasonLevel":3,"seasonStar":6,"addPVPRankPoint":30,"addMoneySilver":80,)"
    R"("addGotchaTicket":5})";

class BattleMainMgrTest : public BattleTest {
 protected:
  /// Ends a quiet battle, and lets the server answer its upload so.
  void Finish(bool win, std::string_view reply) {
    // The reply must be in place before GameOver, which sets off the upload; the ticks after it
    // let the answer arrive.
    AnswerUploadsWith(std::string(reply));
    Battle().GameOver(win);
    Tick(2);
  }

  static MyInfo& Me() { return Data().myInfo_g; }
  static bool ShowsOutcome() { return IsShown("GameOverUI"); }
};

TEST_F(BattleMainMgrTest, StartsAfterItsDelayAndNeverOnceItIsOver) {
  for (const auto& [kind, seconds] : {std::pair{BattleKind::Practice, 9.0}, {BattleKind::Suppress, 2.5}}) {
    Enter(kind);
    // Nine seconds are 540 ticks and 2.5 seconds are 150, give or take one and a half.
    EXPECT_NEAR(TickUntil([] { return Battle().bStart_; }), seconds * 60, 1.5);
  }

  Enter(BattleKind::Occupy);
  TickSeconds(1);
  // The battle ends one second after entering, while its start is still pending, and that start
  // must then not happen.
  Finish(false, R"({"result":0,"moneySilver":0,"addMoneySilver":0,"gainNation":0,"gainRoyalLetter":0})");
  TickSeconds(3);
  EXPECT_FALSE(Battle().bStart_);
  EXPECT_TRUE(Battle().bGameOver_);
  // A second end must neither turn the loss into a win nor upload again.
  Battle().GameOver(true);
  Tick(2);
  EXPECT_FALSE(Battle().bWinPlayer_);
  EXPECT_THAT(uploads_, SizeIs(1));
}

TEST_F(BattleMainMgrTest, BothPeersDrawFromTheMastersSeed) {
  std::vector<int> draws;
  for (const bool master : {true, false}) {
    UseOnlinePeer(kOtherDeck, master);
    // Whichever side is master, its seed is 111: as master the player's own, otherwise the
    // enemy's. Both runs must give the first draw of a fresh Random(111), so a draw taken from
    // this stream during the start would break the match.
    Data().myRandomSeed_g = master ? 111 : 222;
    Data().enemyRandomSeed_g = master ? 222 : 111;
    Start(BattleKind::CoopPractice);
    draws.push_back(BattleMainMgr::GetRand(true, 0, 1'000'000));
  }
  EXPECT_THAT(draws, Each(Random(111).Range(0, 1'000'000)));
}

TEST_F(BattleMainMgrTest, CastlesFallByTheRulesOfTheMode) {
  Me().accountLevel_ = 5;
  const struct {
    BattleKind kind;
    bool localSide;
    int hitsToFall;
    // The same hit on the far side wins a Practice battle but loses History and CoopPractice,
    // where that castle is on the player's side too.
    bool won;
  } cases[] = {
      {BattleKind::Practice, true, 2, false},      {BattleKind::Practice, false, 2, true},
      {BattleKind::General, true, 3, false},       {BattleKind::History, false, 3, false},
      {BattleKind::CoopPractice, false, 1, false}, {BattleKind::Suppress, true, 1, false},
  };
  for (const auto& siege : cases) {
    StartQuiet(siege.kind);
    int hits = 0;
    // The limit of nine turns a castle that does not fall into a wrong count instead of an endless
    // loop.
    for (; !Battle().bGameOver_ && hits < 9; ++hits) Battle().HitToCastle(2, siege.localSide);
    EXPECT_EQ(hits, siege.hitsToFall);
    EXPECT_EQ(Battle().bWinPlayer_, siege.won);
    Tick(2);
    EXPECT_TRUE(ShowsOutcome());
  }

  StartQuiet();
  // In the tutorial a hit leaves the castle's points as they were.
  Data().isTutorialMode_g = true;
  Battle().HitToCastle(3, true);
  EXPECT_EQ(Battle().playerCastleHp_, 3);
}

TEST_F(BattleMainMgrTest, OnlineOnlyThePeerLowersItsCastle) {
  UseOnlinePeer(kOtherDeck);
  StartQuiet();
  // A hit seen on this machine does not count against the peer's castle; only the value that the
  // peer reports does. A report of 1 keeps the battle going, and one below zero ends it as zero
  // would.
  Battle().HitToCastle(3, false);
  EXPECT_EQ(Battle().netPlayerCastleHp_, 3);
  Battle().SyncEnemyHp(1);
  EXPECT_FALSE(Battle().bGameOver_);
  Battle().SyncEnemyHp(-4);
  EXPECT_TRUE(Battle().bWinPlayer_);
}

TEST_F(BattleMainMgrTest, AMatchUploadsItsCrownsAndCountsOnlyWins) {
  const auto wins = WatchMission(MissionType::PvpWinCnt);
  for (const bool win : {false, true}) {
    UseOpponent(kOtherDeck);
    StartQuiet();
    // The full board gives a crown even in defeat. A win uploads 2 and 0, one crown for winning
    // and one for the board, and a loss uploads 1 and 1, since the loser keeps the board's crown.
    Battle().resultCrownFlag_[BattleMainMgr::kCrownFullBoard] = true;
    Finish(win, kMatchReply);
    ASSERT_THAT(uploads_, SizeIs(1));
    EXPECT_EQ(uploads_[0].url, Data().ApiUrl(&MorvixSystemInfo::matchGameResultApi));
    EXPECT_THAT(uploads_[0].fields,
                UnorderedElementsAre(Key("authToken"), Pair("matchID", "match"), Pair("mode", "1"),
                                     Pair("matchUserID", "peer"), Pair("result", win ? "0" : "1"),
                                     Pair("gainWinerStar", win ? "2" : "1"), Pair("gainLoserStar", win ? "0" : "1")));
    EXPECT_EQ(wins(), win ? 1 : 0);
    EXPECT_TRUE(ShowsOutcome());
  }
  // Both battles got the same reply and the silver is still exactly its moneySilver, so replies
  // replace the totals; the add fields serve only the result display.
  EXPECT_EQ(Me().moneySilver_, 5'000'000'000);
  EXPECT_THAT((std::array{Me().accountLevel_, Me().pvpRankTierHighPoint_, Me().gotchaTicketCnt_, Me().seasonPassPoint_,
                          Battle().resultAddRankPoint_, Battle().resultGetSilver_, Battle().resultGetCardTicket_}),
              ElementsAre(4, 130, 9, 6, 30, 80, 5));

  UseOpponent(kOtherDeck);
  StartQuiet(BattleKind::CoopPractice);
  Mode().totalWaveIndex_ = 12;
  Finish(false, kMatchReply);
  // In coop the result field carries the waves reached, not a win or a loss.
  EXPECT_THAT(uploads_.at(0).fields, IsSupersetOf({Pair("mode", "2"), Pair("result", "12")}));
}

TEST_F(BattleMainMgrTest, AHistoryWinRaisesTheHighStagesAndLowersNone) {
  Data().stageHistoryDifficulty_g = 1;
  // A win at stage 130 lifts each lower entry to 130 and leaves the 200 alone; the loss before it
  // changes none of them.
  Me().myStageHistoryHighStageIndex_ = {200, 120, 7, 0};
  for (const bool win : {false, true}) {
    StartQuiet(BattleKind::History, 130);
    Finish(win, R"({"result":0,"accountLevel":2,"accountExp":5,"gotchaTicket":1,"essenceOfPublicSentiment":3})");
    EXPECT_THAT(uploads_.at(0).fields,
                IsSupersetOf({Pair("result", win ? "0" : "1"), Pair("difficulty", "1"), Pair("stage", "130")}));
    // Both replies state a total of 3, so the second brings nothing new.
    EXPECT_EQ(Battle().resultGetPopularToken_, !win) << "only the first reply raises the essence";
    EXPECT_EQ(Me().myStageHistoryHighStageIndex_[1], win ? 130 : 120);
  }
  EXPECT_THAT(Me().myStageHistoryHighStageIndex_, ElementsAre(200, 130, 130, 130));
}

TEST_F(BattleMainMgrTest, NationBattlesUploadTheKillsOfBothLanes) {
  // Only 3 yields a token here. Although 5 would be a valid index into the seven tokens, it gives
  // none, and -1 must not be used as an index at all.
  for (const int nation : {5, -1, 3}) {
    StartQuiet(BattleKind::Occupy, 6);
    Mode().totalWaveIndex_ = 8;
    // The upload adds up the lanes: 30 + 12 = 42.
    Local().AddKillEnemy(0, 30);
    Second().AddKillEnemy(4, 12);
    Finish(false,
           fmt::format(R"({{"result":0,"moneySilver":70,"addMoneySilver":20,"gainNation":{},"gainRoyalLetter":4}})",
                       nation));
    EXPECT_THAT(uploads_.at(0).fields,
                IsSupersetOf({Pair("regionID", "6"), Pair("wave", "8"), Pair("contributiveness", "42")}));
    EXPECT_EQ(Battle().resultGetNationToken_, nation == 3 ? 4 : 0);
  }
  EXPECT_THAT(Me().myToken_, ElementsAre(0, 0, 0, 4, 0, 0, 0));

  Me().myToken_[TokenType::SuppressToken] = 10;
  StartQuiet(BattleKind::Suppress, 2);
  Finish(true, R"({"result":0,"moneySilver":90,"addMoneySilver":20,"suppressionCertificate":13})");
  EXPECT_THAT(uploads_.at(0).fields, Contains(Pair("suppressionType", "2")));
  // The reply holds the new total, so the gain shown is 13 - 10 = 3.
  EXPECT_EQ(Battle().resultNationSuppressTokenType_, 3);
  EXPECT_EQ(Me().moneySilver_, 90);
}

TEST_F(BattleMainMgrTest, AFailedUploadChangesNothingAndAlwaysHasAWayOut) {
  const auto failWith = [&](std::string_view reply) {
    UseOpponent(kOtherDeck);
    StartQuiet();
    // The raised speed lets the check after the first failure prove that leaving the battle puts
    // the scale back to 1.
    Time::SetScale(4);
    Finish(true, reply);
    EXPECT_FALSE(ShowsOutcome());
    EXPECT_EQ(Me().accountLevel_, 1);
  };

  // There are three ways out, chosen by the reply: an unknown result shows its number and leads to
  // the lobby, a reply that lacks fields leads to the logo, and result 12 quits the game.
  failWith(R"({"result":77})");
  EXPECT_TRUE(ShowsText(LocalText(9004) + " : 77"));
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilScene("SceneLoading");
  EXPECT_EQ(Data().nextScene_g, "SceneLobby");
  EXPECT_EQ(Time::Scale(), 1);

  // The level in this reply is readable, but the other fields are missing, so the level must not
  // be stored either.
  failWith(R"({"result":0,"accountLevel":4})");
  Tap("PopupControlUI::OnConfirmButton");
  TickUntilScene("SceneLogo");

  failWith(R"({"result":12})");
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_TRUE(HasQuit());
}

TEST_F(BattleMainMgrTest, AReplayRepeatsTheCommandsAndCountsForNothing) {
  const auto plays = WatchMission(MissionType::StoryStagePlayCnt);
  const auto spGained = WatchMission(MissionType::StoryStageGetSp);
  const auto unitCount = [] { return Local().UnitCount() + Second().UnitCount(); };
  Start(BattleKind::History);
  for (int summons = 0; summons < 3; ++summons) {
    TickSeconds(0.6f);
    Tap("BattleUI::OnBuildUnitTurret");
  }
  TickSeconds(0.5f);
  ASSERT_EQ(unitCount(), 3);
  Battle().GameOver(false);
  // Taking the record out of Data leaves an empty one behind, so LoadReplay has to bring it back
  // from the file.
  const ReplayInfo recorded = std::exchange(Data().replayInfo_g, {});
  ASSERT_THAT(recorded.replayCmdList_, SizeIs(3));
  ASSERT_TRUE(Data().LoadReplay());

  UseReplay();
  // A replay has to run as room master whatever the last online battle left here.
  Data().bRoomMaster_g = false;
  Start(BattleKind::History);
  EXPECT_TRUE(Data().bRoomMaster_g);
  // A summon by hand is ignored during a replay; otherwise the counts below would be one too high.
  Local().OnSpwanMyUnitTurret();
  // After as many ticks as the last command's frame index only two units stand, and the third
  // appears with the very next tick.
  Tick(recorded.replayCmdList_.back().unitActivateFrameIndex_);
  EXPECT_EQ(unitCount(), 2);
  Tick();
  EXPECT_EQ(unitCount(), 3);

  // Neither this hit nor the added command may leave a trace: the SP gained stays 0 and the replay
  // data stays equal to the recording.
  SpawnEnemy(kMine, 1).HitDamge(1, false, nullptr);
  CmdHandler::Instance()->AddCmd(CmdUpgradeUnit());
  Finish(true, "");
  EXPECT_THAT(uploads_, IsEmpty());
  EXPECT_TRUE(ShowsOutcome());
  // The one play counted is the recorded battle; the replay adds none.
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(spGained(), 0);
  EXPECT_EQ(Data().replayInfo_g, recorded);
  TickUntilShown("ResultUI");
}

// Neither an online battle nor one whose replay cannot be written changes the kept replay or the opponent it names.
TEST_F(BattleMainMgrTest, TheKeptReplayAndItsOpponentChangeTogetherOrNotAtAll) {
  const auto battle = [this](bool online) {
    if (online) UseOnlinePeer(kOtherDeck);
    StartQuiet();
    Battle().GameOver(true);
  };
  // With nothing stored yet, an online battle must not create a replay or an opponent.
  battle(true);
  EXPECT_FALSE(Data().LoadReplay());
  EXPECT_FALSE(ReplayControl::RecordedOpponent());

  battle(false);
  const std::string kept = ReadFile(DataDir() / "replay.dat");
  const std::optional<ReplayControl::Opponent> opponent = ReplayControl::RecordedOpponent();
  ASSERT_TRUE(opponent);
  const auto expectKept = [&](const char* after) {
    EXPECT_EQ(ReadFile(DataDir() / "replay.dat"), kept) << after;
    const std::optional<ReplayControl::Opponent> named = ReplayControl::RecordedOpponent();
    ASSERT_TRUE(named) << after;
    EXPECT_EQ(named->name, opponent->name) << after;
    EXPECT_EQ(named->nation, opponent->nation) << after;
  };
  battle(true);
  expectKept("an online battle");

  StartQuiet();
  Data().pickEnemyNation_g = (opponent->nation + 1) % NationType::MAX;  // another opponent, whatever the name drawn
  {
    // The disk is full only within this block, so that GameOver meets the failure and the check
    // afterwards reads under normal conditions.
    const FullDisk full;
    Battle().GameOver(true);
  }
  expectKept("a replay that could not be written");
}

TEST_F(BattleMainMgrTest, AReplayNamesTheOpponentThatItsBattleStoredOrNoneItCannotRead) {
  StartQuiet();
  Battle().GameOver(true);
  const std::optional<ReplayControl::Opponent> recorded = ReplayControl::RecordedOpponent();
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->name, BattleUI::Instance()->EnemyName());
  EXPECT_EQ(recorded->nation, Data().pickEnemyNation_g);

  // The stored form is a nation number, one space and a name. Refused are a missing part, letters
  // in or after the number, a number outside the nations such as 5 or -1, and one too large for an
  // int.
  for (const char* stored : {"", "3", "3 ", "Grey Wolf", "x Grey Wolf", "3x Grey Wolf", "5 Grey Wolf", "-1 Grey Wolf",
                             "99999999999 Grey Wolf"}) {
    Settings::Instance().SetString("ReplayOpponent", stored);
    EXPECT_FALSE(ReplayControl::RecordedOpponent()) << stored;
  }
  // The highest nation, 4, is accepted, and only the first space separates, so the double space
  // within the name survives.
  Settings::Instance().SetString("ReplayOpponent", "4 Grey  Wolf");
  EXPECT_EQ(ReplayControl::RecordedOpponent()->name, "Grey  Wolf");
}

// Each gain of SP saves the progress, and the disk is waited for only at the start, at each wave's end and at the end.
TEST_F(BattleMainMgrTest, AMinuteOfBattleWaitsForTheDiskAtItsMilestonesAlone) {
  constexpr int kTicksAMove = 35;  // a simple player's pace
  const auto spGained = WatchMission(MissionType::StoryStageGetSp);
  const Platform::FolderStorage& storage = Devices().storage;
  const auto saved = [this] { return DecodeAchieve(ReadFile(DataDir() / "achieve.dat")); };
  Enter(BattleKind::History);
  // Taken before the battle starts, so that the flush at the start is counted too.
  const int atTheStart = storage.DiskFlushes();
  TickUntil([] { return Battle().bStart_; });
  while (Battle().playTime_ < 60 && !Battle().bGameOver_) {
    PlayOneMove();
    Tick(kTicksAMove);
    // Deferring delays only the wait for the disk, not the write: the file can be read back with
    // every gain at any time.
    ASSERT_EQ(saved(), Data().myAchieve_g) << "the file holds every gain at once";
  }
  ASSERT_FALSE(Battle().bGameOver_);
  EXPECT_GT(spGained(), 60);
  const int waves = Mode().totalWaveIndex_;
  EXPECT_GE(waves, 3);
  // One flush for the start and one for each wave's end, so three waves make four, against more
  // than sixty points of SP gained.
  EXPECT_EQ(storage.DiskFlushes() - atTheStart, 1 + waves);
  EXPECT_LE(storage.DiskFlushes() - atTheStart, 6);

  const int beforeThePause = storage.DiskFlushes();
  // Leaves a save waiting for the pause to flush. The count of one also relies on no wave ending
  // within these 35 ticks.
  PlayOneMove();
  Tick(kTicksAMove);
  GetPilot().GetGame().SetPaused(true);
  EXPECT_EQ(storage.DiskFlushes(), beforeThePause + 1);
  GetPilot().GetGame().SetPaused(false);

  Battle().GameOver(false);
  Tick();
  EXPECT_FALSE(storage.FlushesDeferred());
  const int afterTheEnd = storage.DiskFlushes();
  Data().UpdateMissionProgress(MissionType::StoryStageGetSp, 1);
  EXPECT_EQ(storage.DiskFlushes(), afterTheEnd + 1) << "outside a battle each save waits for the disk";
}

// A lost connection restarts the game from its logo in the middle of a battle, which then never ends.
TEST_F(BattleMainMgrTest, ABattleLeftBeforeItsEndPutsItsSavesOnTheDiskAndDefersNoMore) {
  const Platform::FolderStorage& storage = Devices().storage;
  StartQuiet();
  // Without deferral the save below would reach the disk at once, and leaving the battle would
  // have nothing to flush.
  ASSERT_TRUE(storage.FlushesDeferred());
  Data().UpdateMissionProgress(MissionType::StoryStageGetSp, 1);
  const int beforeLeaving = storage.DiskFlushes();
  Outcomes::RestartGame();
  Tick();
  EXPECT_FALSE(storage.FlushesDeferred());
  EXPECT_EQ(storage.DiskFlushes(), beforeLeaving + 1) << "the save that waited";
}

// Once a game has asked to quit, the system may end it at any moment, before its battle is left.
TEST_F(BattleMainMgrTest, AGameThatQuitsInTheMiddleOfABattlePutsItsSavesOnTheDisk) {
  const Platform::FolderStorage& storage = Devices().storage;
  StartQuiet();
  Data().UpdateMissionProgress(MissionType::StoryStageGetSp, 1);
  const int beforeQuitting = storage.DiskFlushes();
  // No tick follows, so the flush has to happen within Quit itself.
  Engine::Runtime::Instance().Quit();
  EXPECT_EQ(storage.DiskFlushes(), beforeQuitting + 1);
}

}  // namespace
}  // namespace Testing
