/*
 * Drives whole battles for tests: it chooses decks and opponents, enters and starts a battle,
 * places units and enemies, and plays by taps and drags. UseDeck writes to the game data at once,
 * while the choice of an opponent is kept until the next Enter, which applies it once and forgets
 * it. StartQuiet leaves an empty battle in which only what the test places happens. PlayToTheEnd
 * instead lets the waves come and makes one simple move at a time.
 */
#include "support/BattleTest.h"

#include <limits>

#include "battle/ReplayControl.h"
#include "battle/Waypoints.h"
#include "battle/ui/BattleUI.h"
#include "board/BattleAIHandler.h"
#include "core/net/VaskNetworkManager.h"
#include "engine/scene/Scenes.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"

namespace Testing {
using namespace Vask;
namespace {

constexpr int kTicksPerMove = 35;

GeneralData EnemyRecord(std::int64_t hp, float speed) {
  const GeneralEntity* general = DataMgr::Instance().GetGeneral(1);
  general->unitClass = EnemyClass::First;
  return {.generalInfo = general, .hp_ = hp, .moveSpeed_ = speed};
}

// On two lanes the player owns both boards, so moves have to consider both.
std::vector<Board*> OwnBoards() {
  if (DataMgr::Instance().IsTwoLaneMode()) return {&Board::Of(kMine), &Board::Of(kNet)};
  return {&Board::Of(kMine)};
}

// Uses the place of the slot, not of the unit, which may be moving.
Vec2 PixelOf(const Turret& unit) { return WorldToCanvas(unit.GetBoard().SlotPosition(unit.buildSlotIndex)); }

}  // namespace

void BattleTest::SetUp() {
  Journey::SetUp();
  App::PrepareForBattle();
}

void BattleTest::UseDeck(const Deck& generalIds, std::optional<int> classLevel) {
  MyInfo& me = Data().myInfo_g;
  me.CurrentDeck() = generalIds;
  // Cards owned before are dropped, so the player has just this deck. Without a class level, each
  // card keeps the one AddCardDeck gives it.
  me.myHaveCardDeckList.clear();
  for (const int id : generalIds) {
    me.AddCardDeck(id);
    if (classLevel) me.GetMyCardDeck(id)->classLevel = *classLevel;
  }
  Data().ResetCriticalDamage();
}

// Nothing reaches the game data until Enter. That onlineAsMaster_ holds a value, even false, is
// what marks the opponent as online.
void BattleTest::UseOnlinePeer(const Deck& generalIds, bool roomMaster) {
  opponent_ = generalIds;
  onlineAsMaster_ = roomMaster;
}

void BattleTest::ApplyChoices() {
  DataMgr& data = Data();
  data.bReplayMode_g = std::exchange(replay_, false);
  // Without a chosen opponent, everything stays as the selection of the battle left it.
  if (!opponent_) return;
  data.roomType_ = data.bCooperationMode_g ? 1 : 0;
  data.matchID_g = "match";
  data.matchUserID_g = "peer";
  data.enemyTotalCriticalDamage_ = DataMgr::DefaultCriticalDamage;
  data.enemyTeamCardDeckIds_g = *std::exchange(opponent_, {});
  data.enemyTeamCardDeckAwakenLevels_g = {};
  for (size_t i = 0; i < Board::kDeckSize; ++i) {
    data.enemyTeamCardDeckClassLevels_g[i] = MakeCard(data.enemyTeamCardDeckIds_g[i])->classLevel;
  }
  // Has to be read before the exchange two lines down empties onlineAsMaster_. Against a bot it
  // holds nothing, and the player becomes room master.
  data.bPvpMode_g = onlineAsMaster_.has_value();
  data.bPvpBotMode_g = !data.bPvpMode_g;
  data.bRoomMaster_g = std::exchange(onlineAsMaster_, {}).value_or(true);
  data.startBossId_ = 1;
  PvpNetworkManager::Instance().bNetPlayerLoadingCompleted_ = data.bPvpMode_g;
}

void BattleTest::Enter(BattleKind kind, std::optional<int> id) {
  App::SelectBattle(kind, id);
  // Comes after SelectBattle, so that the choices override what it set, and before the battle
  // scene is entered and reads them.
  ApplyChoices();
  uploads_.clear();
  App::EnterBattle(GetPilot());
}

void BattleTest::EnterReplay() {
  Scenes::Instance().Root().DestroyChildren();  // as in `App::SelectBattle`
  DataMgr& data = Data();
  if (!data.LoadReplay()) throw std::runtime_error("no replay is kept");
  ReplayControl::ChooseRecordedBattle();
  uploads_.clear();
  // Unlike `App::EnterBattle`, it lets the battle show its tutorial, as one from the lobby may.
  Time::SetScale(1);
  Scenes::Instance().Load("SceneBattle");
  Tick();
}

void BattleTest::Start(BattleKind kind, std::optional<int> id) {
  Enter(kind, id);
  StartNow();
}

// Skips the opening screens. Their delayed calls are cancelled first, since they would otherwise
// come due in a battle that is already running.
void BattleTest::StartNow() {
  BattleUI& screen = *Battle().battleUI_;
  screen.CancelCall(&BattleUI::ShowRandomBossUI);
  screen.CancelCall(&BattleUI::ShowRandomBossRouletteUI);
  screen.CancelCall(&BattleUI::ShowStartEffect);
  Battle().StartBattle();
}

// Silences each source of enemies and moves: the mode's routines, the computer player, and the
// sending of enemies to the other board, whose wait becomes endless. Enemies already there are
// removed.
void BattleTest::StartQuiet(BattleKind kind, std::optional<int> id) {
  Start(kind, id);
  Mode().StopRoutines();
  BattleAIHandler::Instance()->EndBattle();
  Setting().createSendingPvpEnemyMinTime_ = std::numeric_limits<float>::infinity();
  for (const PlayerState side : kBothSides) {
    // The list is emptied before the loop, which walks the old contents, so destroying an enemy
    // cannot disturb it.
    for (EnemyBase* enemy : std::exchange(BoardOf(side).enemyList_, {})) enemy->DestroyEnemy(true);
  }
}

Turret& BattleTest::PlaceUnit(PlayerState side, int slot, int deckIndex, int stars) {
  Board& board = BoardOf(side);
  Turret& unit = board.PlaceUnit(slot, board.MakeUnitData(deckIndex, stars), CmdHandler::Instance()->frameIndex_);
  // Effects between neighbours, such as the count of linked gears, follow a new unit only after a
  // refresh.
  board.Refresh();
  return unit;
}

StageEnemyControl& BattleTest::SpawnEnemy(PlayerState side, std::int64_t hp, float speed) {
  // Takes the next number of the mode's own counter, so the enemy's index differs from those the
  // mode gave out before.
  return Mode().PlaceEnemy(side, ++Mode().enemyIndex_, EnemyRecord(hp, speed));
}

MiddleBossEnemyControl& BattleTest::SpawnMiddleBoss(PlayerState side, std::int64_t hp, float speed) {
  return Mode().PlaceMiddleBoss(side, ++Mode().enemyIndex_, EnemyRecord(hp, speed));
}

BossEnemyControl& BattleTest::SpawnBoss(PlayerState side, int bossId, std::int64_t hp, float speed) {
  BossEnemyControl& boss =
      Mode().PlaceBoss(side, ++Mode().enemyIndex_, EnemyRecord(hp, speed), *Data().GetBoss(bossId));
  boss.GoToStartPoint();
  return boss;
}

// The enemy is on its way to wayPointIndex: with 3 and a progress of 0.25 it stands a quarter of
// the way from point 2 to point 3. At index 0 both ends are the same point and progress has no
// effect. An index beyond the path throws.
void BattleTest::PutOnPath(EnemyBase& enemy, int wayPointIndex, float progress) {
  const Path& path = PathOf(enemy.Side());
  enemy.wayPointIndex = wayPointIndex;
  enemy.GetNode().SetPosition(Lerp(path.at(std::max(wayPointIndex - 1, 0)), path.at(wayPointIndex), progress));
}

void BattleTest::KillAll(PlayerState side) {
  // Walks a copy, because a dying enemy leaves the board's list. Each falls to an ordinary hit on
  // its last hp, so whatever a kill brings still happens.
  for (EnemyBase* enemy : std::vector(BoardOf(side).enemyList_)) {
    enemy->HP_ = 1;
    enemy->HitDamge(1, false, nullptr);
  }
}

void BattleTest::AnswerUploadsWith(std::string reply) {
  // Every request gets the same reply and is recorded in uploads_. The handler holds this fixture,
  // so it must not be called after the test has ended.
  VaskNetworkManager::Instance()->standIn_ = [this, reply](const std::string& url, const Form& form) {
    uploads_.push_back({url, {form.Fields().begin(), form.Fields().end()}});
    return reply;
  };
}

std::function<int()> BattleTest::WatchMission(MissionType type) {
  std::vector<MyQuestData>& quests = Data().myAchieve_g.myAchieveQuestList_;
  // The target is the largest int, so the mission goes on counting and is not completed. The
  // returned function keeps an index and not a pointer, since a later addition may move the list's
  // elements.
  quests.push_back(MyQuestData::Of({.conditionType = type, .conditionValue1 = std::numeric_limits<int>::max()}));
  return [&quests, index = quests.size() - 1] { return quests.at(index).currentProgress_; };
}

std::vector<const Turret*> BattleTest::OwnUnits() {
  std::vector<const Turret*> units;
  for (const Board* board : OwnBoards()) {
    units.insert(units.end(), board->buildedUnitTurrets.begin(), board->buildedUnitTurrets.end());
  }
  return units;
}

void BattleTest::DragUnit(const Turret& source, const Turret& target) { Drag(PixelOf(source), PixelOf(target)); }

// Tries the lowest stars first, and keeps board order among equals. Silent units and those at the
// top level are left out. The search for a partner starts behind the source, as earlier units have
// already been tried against it. True means that a drag was made, not that the merge was
// confirmed.
bool BattleTest::MergeAnyPair() {
  std::vector<const Turret*> units = OwnUnits();
  std::erase_if(units, [](const Turret* unit) {
    return unit->bSilent_ || unit->unitData_.unitStarLevel == DataMgr::MAX_UNIT_STAR_LEVEL;
  });
  std::stable_sort(units.begin(), units.end(), [](const Turret* a, const Turret* b) {
    return a->unitData_.unitStarLevel < b->unitData_.unitStarLevel;
  });
  for (auto source = units.begin(); source != units.end(); ++source) {
    const auto target = std::find_if(source + 1, units.end(), [&](const Turret* unit) {
      return unit->unitData_.generalInfo == (*source)->unitData_.generalInfo &&
             unit->unitData_.unitStarLevel == (*source)->unitData_.unitStarLevel;
    });
    if (target == units.end()) continue;
    DragUnit(**source, **target);
    return true;
  }
  return false;
}

// Compares the price of a new unit with that of raising the lowest card. If raising is cheaper but
// not yet affordable, it does nothing and saves up; at equal prices the unit goes first. On full
// boards a merge takes the place of building, and raising a card is the last resort.
void BattleTest::PlayOneMove() {
  const std::vector<Board*> boards = OwnBoards();
  const bool hasRoom = std::any_of(boards.begin(), boards.end(), [](Board* board) { return board->HasFreeSlot(); });
  const auto& deck = Local().myGeneralDeck;
  const GeneralData& lowest = *std::min_element(
      deck.begin(), deck.end(), [](const auto& a, const auto& b) { return a.unitInGameLevel < b.unitInGameLevel; });
  const bool mayLevel = lowest.unitInGameLevel < DataMgr::MAX_UNIT_LEVEL;
  const int levelCost = mayLevel ? DataMgr::GetInGameUnitLevelUpCost(lowest.unitInGameLevel) : 0;

  // Whichever is cheaper comes next.
  if (mayLevel && levelCost < Local().bulidSP_) {
    if (Local().currentSP_ >= levelCost) Tap("PlayGameControl::OnCardDeckSlot", lowest.deckIndex_);
  } else if (Local().currentSP_ >= Local().bulidSP_) {
    if (hasRoom) return Tap("BattleUI::OnBuildUnitTurret");
    if (!MergeAnyPair() && mayLevel) Tap("PlayGameControl::OnCardDeckSlot", lowest.deckIndex_);
  }
}

// The limit is in seconds of the battle's own clock, and passing it throws so that a stuck battle
// cannot hang the test. Before the start it only lets time pass, then makes a move every 35 ticks.
int BattleTest::PlayToTheEnd(int limitSeconds) {
  while (!Battle().bGameOver_) {
    if (Battle().playTime_ > limitSeconds) throw std::runtime_error("the battle does not end");
    if (Battle().bStart_) PlayOneMove();
    Tick(kTicksPerMove);
  }
  return Battle().playTime_;
}

}  // namespace Testing
