/*
 * Turns a running battle into text and compares two such records. Note, called frame by frame,
 * stores a Moment of both boards at sampled frames and hands over to End once the battle is over.
 * ExpectSameBattle then looks up each moment of the battle in the replay by its frame. Comparing
 * text keeps the check exact and makes the first difference readable.
 */
#include "support/BattleCourse.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/Board.h"
#include "board/Turret.h"
#include "board/enemies/EnemyBase.h"
#include "core/tables/GeneralRows.h"
#include "match/CmdHandler.h"

namespace Testing {
using namespace Vask;
namespace {

constexpr int kFramesBetweenMoments = 30;
/// Fewer sampled moments than this tell too little of a battle to call two alike.
constexpr int kFewestMoments = 100;

int Frame() { return CmdHandler::Instance()->frameIndex_; }

// Units and enemies are listed in board order, so a different order counts as a difference too.
// Coordinates are printed with enough digits that even a tiny drift shows.
std::string Describe(const Board& board, int castleHp) {
  std::string text = fmt::format("sp {} price {} castle {} deck", board.currentSP_, board.bulidSP_, castleHp);
  for (const GeneralData& card : board.myGeneralDeck) {
    text += fmt::format(" {}/{}", card.generalInfo->id, card.unitInGameLevel);
  }
  for (const Turret* unit : board.buildedUnitTurrets) {
    text += fmt::format("\n  unit {} general {} card {} stars {}", unit->buildSlotIndex,
                        unit->unitData_.generalInfo->id, unit->unitData_.deckIndex_, unit->unitData_.unitStarLevel);
  }
  for (const EnemyBase* enemy : board.enemyList_) {
    const Vec2 place = enemy->GetNode().Position();
    text += fmt::format("\n  enemy {} hp {} at {} {}", enemy->enemyIndex, enemy->HP_, place.x, place.y);
  }
  return text;
}

// Used for the end only; the sampled moments do not contain damage.
std::string Damage(const Board& board) {
  std::string text;
  for (const GeneralData& card : board.myGeneralDeck) text += fmt::format(" {}", card.attackDamage_);
  return text;
}

}  // namespace

std::string Moment() {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  return Describe(Board::Of(false), battle.playerCastleHp_) + "\n" +
         Describe(Board::Of(true), battle.netPlayerCastleHp_);
}

void Course::Note() {
  // Frames that are multiples of 30 are sampled, so a caller that skips frames may miss some. A
  // frame already noted keeps its first text.
  if (BattleMainMgr::Instance()->bGameOver_) return End();
  if (BattleMainMgr::Instance()->bStart_ && Frame() % kFramesBetweenMoments == 0) moments.emplace(Frame(), Moment());
}

void Course::End() {
  // The first call wins. A battle broken off early can be ended too and is then recorded as not
  // over.
  if (!end.empty()) return;
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  end = fmt::format("over {} won {} at frame {} second {} castles {} {} waves {} damage{} /{}", battle.bGameOver_,
                    battle.bWinPlayer_, Frame(), battle.playTime_, battle.playerCastleHp_, battle.netPlayerCastleHp_,
                    battle.currentGameMode_->totalWaveIndex_, Damage(Board::Of(false)), Damage(Board::Of(true)));
}

void ExpectSameBattle(const Course& battle, const Course& replay) {
  int same = 0;
  std::string firstDifference;
  for (const auto& [frame, moment] : battle.moments) {
    // Only the battle's frames are looked up, so extra moments in the replay do no harm. The map
    // runs in order of frames, so the difference kept is the earliest.
    const auto shown = replay.moments.find(frame);
    if (shown != replay.moments.end() && shown->second == moment) {
      ++same;
    } else if (firstDifference.empty()) {
      firstDifference = fmt::format("frame {}:\n{}\nin the replay:\n{}", frame, moment,
                                    shown != replay.moments.end() ? shown->second : "nothing");
    }
  }
  // Needs at least 101 moments, which at 30 frames apart span 3000 frames.
  EXPECT_GT(battle.moments.size(), kFewestMoments);
  EXPECT_EQ(same, battle.moments.size()) << "moments as the battle showed them; the first that differs, at "
                                         << firstDifference;
  EXPECT_EQ(replay.end, battle.end);
}

}  // namespace Testing
