#pragma once

#include "core/RunSingleton.h"
#include "core/tables/PresentationRows.h"
#include "core/tables/Table.h"

namespace Vask {

/// Holds the tutorials.
class TutorialMgr : public RunSingleton<TutorialMgr> {
 public:
  /// Null when the table has no such row.
  const TutorialInfo* GetTutorialInfo(int id) const { return g_tutorialTable.Find(id); }

  Table<TutorialInfo> g_tutorialTable;
};

}  // namespace Vask
