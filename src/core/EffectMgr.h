#pragma once

#include "core/RunSingleton.h"
#include "core/tables/PresentationRows.h"
#include "core/tables/Table.h"
#include "engine/Fwd.h"

namespace Vask {

class EffectControl;

/// Holds the effect table, and places its particle effects in the battle.
class EffectMgr : public RunSingleton<EffectMgr> {
 public:
  /// Null when the table has no such row.
  const EffectInfo* GetEffectInfo(int id) const { return g_effectTable.Find(id); }
  /// Shows a particle effect at `target`, with its sound. Null when there is no such effect.
  Engine::Node* ShowParticleEffect(int effectId, Engine::Node& target) const;
  /// The same, answering its control. Null when there is no such effect or it has no control.
  EffectControl* CreateParticleEffect(int effectId, Engine::Node& target) const;

  Table<EffectInfo> g_effectTable;
};

}  // namespace Vask
