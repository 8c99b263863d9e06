#pragma once

#include "core/RunSingleton.h"
#include "core/tables/PresentationRows.h"
#include "core/tables/Table.h"

namespace Vask {

/// Holds the effect table.
class EffectMgr : public RunSingleton<EffectMgr> {
 public:
  /// Null when the table has no such row.
  const EffectInfo* GetEffectInfo(int id) const { return g_effectTable.Find(id); }
  // TODO(issue 3): CreateParticleEffect, which needs the battle's pools.

  Table<EffectInfo> g_effectTable;
};

}  // namespace Vask
