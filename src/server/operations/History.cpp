/*
 * Takes a player through a story stage in two calls: the first charges for entry and begins the
 * battle, the second ends the battle for that same stage and pays for a first win. Both compare
 * the stage with `highStage`, the highest one cleared, which a first clear moves up.
 */
#include "server/operations/Routes.h"
#include "server/operations/Views.h"
#include "server/rules/Mailbox.h"

namespace Server {
namespace {

enum class Outcome { Win, Loss };

constexpr int kGoldForAnEntry = 1;
constexpr int kEssenceForAStage = 1;
constexpr size_t kStagesInADifficulty = Limits::MAX_HISTORY_STAGE / Limits::MAX_HISTORY_DIFFICULTY;

const StageStoryEntity& ReadStage(const Player& player, const Form& form) {
  // The stage's id decides: going on from a difficulty's last stage, the game still names that difficulty.
  form.Index("difficulty", Limits::MAX_HISTORY_DIFFICULTY);
  return Known(player.world.tables.GetStageStory(form.Int("stage")), Result::Malformed);
}

/// A stage that has been cleared costs nothing and pays nothing.
Reply Start(Player& player, const Form& form) {
  const int stage = ReadStage(player, form).Id;
  Require(stage <= player.highStage + 1, "the stage before has not been cleared");
  // With `highStage` at 4, stage 5 is charged for, stages 1 to 4 are free, and stage 6 was refused
  // above. Stamina goes first, and gold is taken only when none is left.
  if (stage > player.highStage) {
    if (player.stamina > 0) {
      --player.stamina;
    } else {
      player.Pay(Currency::Gold, kGoldForAnEntry);
    }
  }
  player.BeginBattle(Battle::History, stage);
  return StaminaView(player) + WalletView(player);
}

void PayFirstClear(Player& player, const StageStoryEntity& stage) {
  player.highStage = stage.Id;
  player.GainExp(stage.GetExp);
  player.Earn(Currency::Essence, kEssenceForAStage);
  // Ids start at 1 and run on through the difficulties. Without the subtraction a difficulty's
  // last stage, whose id is a whole multiple of `kStagesInADifficulty`, would count towards the
  // next difficulty.
  const size_t difficulty = (stage.Id - 1) / kStagesInADifficulty;
  if (difficulty < stage.RewardId.size()) SendMail(player, MailSubject::HistoryStage, stage.RewardId[difficulty]);
}

Reply Finish(Player& player, const Form& form) {
  const StageStoryEntity& stage = ReadStage(player, form);
  const Outcome outcome = form.Choice("result", Outcome::Win, Outcome::Loss);
  player.EndBattle(Battle::History, stage.Id);
  // Paying raises `highStage` to this stage, so a later win at it finds the condition false and
  // earns nothing more.
  if (outcome == Outcome::Win && stage.Id > player.highStage) PayFirstClear(player, stage);
  return LevelView(player) + WalletView(player);
}

}  // namespace

void AddHistoryRoutes(Routes& routes) {
  routes.Add(&Api::historyStartApi, Start);
  routes.Add(&Api::historyResultApi, Finish);
}

}  // namespace Server
