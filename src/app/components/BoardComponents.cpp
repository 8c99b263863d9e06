/*
 * Adds the board's classes to the registry that GameComponents passes in. The calls keep
 * alphabetical order, which makes a missing or doubled entry easy to spot. The function returns
 * nothing: its whole result is what it leaves in the registry.
 */
#include "app/components/Components.h"
#include "board/BattleAIHandler.h"
#include "board/Bullet.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/TurretSlotDragControl.h"
#include "board/TurretView.h"
#include "board/UnitCard.h"
#include "board/effects/EnemyHpUIControl.h"
#include "board/effects/NumberEffects.h"
#include "board/effects/SpineEffect.h"
#include "board/enemies/BossEnemyControl.h"
#include "board/enemies/EnemyMotion.h"
#include "board/enemies/MiddleBossEnemyControl.h"
#include "board/enemies/StageEnemyControl.h"
#include "match/CmdHandler.h"

namespace App {

void AddBoardComponents(Engine::ComponentRegistry& components) {
  using namespace Vask;
  components.Add<BattleAIHandler>("BattleAIHandler");
  components.Add<BossEnemyControl>("BossEnemyControl");
  components.Add<Bullet>("Bullet");
  // Its header lies in the match folder, but it is registered here; the match list holds only
  // classes from match/ui.
  components.Add<CmdHandler>("CmdHandler");
  components.Add<DamageNumberEffect>("DamageNumberEffect");
  components.Add<EnemyHpUIControl>("EnemyHpUIControl");
  components.Add<EnemyMotion>("EnemyMotion");
  // No include bears this class's name, nor those of DamageNumberEffect, LevelUpEffect and
  // SpGainEffect; they arrive through headers named otherwise.
  components.Add<HpUIControl>("HpUIControl");
  components.Add<LevelUpEffect>("LevelUpEffect");
  components.Add<MiddleBossEnemyControl>("MiddleBossEnemyControl");
  components.Add<NetPlayGameControl>("NetPlayGameControl");
  components.Add<PlayGameControl>("PlayGameControl");
  components.Add<SpGainEffect>("SpGainEffect");
  components.Add<SpineEffect>("SpineEffect");
  components.Add<StageEnemyControl>("StageEnemyControl");
  components.Add<Turret>("Turret");
  components.Add<TurretSlotDragControl>("TurretSlotDragControl");
  components.Add<TurretView>("TurretView");
  components.Add<UnitCard>("UnitCard");
}

}  // namespace App
