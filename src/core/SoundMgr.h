#pragma once

#include "core/RunSingleton.h"
#include "core/tables/PresentationRows.h"
#include "core/tables/Table.h"

namespace Vask {

/// Holds the sound table.
class SoundMgr : public RunSingleton<SoundMgr> {
 public:
  /// Null when the table has no such row.
  const SoundInfo* GetSoundInfo(int id) const { return g_soundTable.Find(id); }

  Table<SoundInfo> g_soundTable;
};

}  // namespace Vask
