#pragma once

#include "core/tables/GameTypes.h"
#include "engine/scene/Component.h"

namespace Vask {
struct GameTables;
}

/// Brings the tables into the shared state and settles the language of the texts, each time the title scene starts.
class TableLoader : public Engine::Component {
 public:
  /// Throws a `Vask::TableError`, with nothing published, when a table is missing or malformed. The files are read
  /// once in a run, so that cards and screens can keep pointing at their rows.
  static void LoadData();
  /// Stores the language that the next load will choose.
  static void ChangeLocalize(Vask::LanguageType language);
  /// Makes it the current language at once, for the labels on screen too. It is not stored.
  static void UseLanguage(Vask::LanguageType language);

  /// Hands tables to `DataMgr` and to the managers of sounds, effects and tutorials.
  static void Publish(const Vask::GameTables& tables);
};
