#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "core/GeneralDataMgr.h"
#include "match/CmdHandler.h"
#include "support/BattleTest.h"

namespace Testing {

using namespace Vask;

/// A quiet battle in which both sides hold the same deck, chosen by the generals' skills.
class BoardTest : public BattleTest {
 protected:
  /// Each is {slot, deck index, stars}.
  using Units = std::vector<std::array<int, 3>>;

  /// Enough for a summon or a merge that was just asked for.
  static constexpr int kCommandTicks = 12;

  /// The deck starts with these generals and is filled with ones whose skill does nothing to a normal enemy.
  void Begin(BattleKind kind, std::vector<int> generals = {}) {
    UseDeck(DeckWith(std::move(generals)));
    StartQuiet(kind);
  }
  void BeginOnline(std::vector<int> generals = {}) {
    UseOnlinePeer(DeckWith(generals));
    Begin(BattleKind::Practice, generals);
  }

  static int GeneralWith(SkillType type) {
    return GeneralsWhose([type](const SkillInfo& skill) { return skill.type == type; }).at(0);
  }
  static int GeneralInstalling(ObjectActiveType kind) {
    const auto installs = [kind](const SkillInfo& skill) {
      return skill.type == SkillType::ObjectInstall && Data().GetSkillObjectInfo(skill.objectId)->activeType == kind;
    };
    return GeneralsWhose(installs).at(0);
  }

  static CmdHandler& Queue() { return *CmdHandler::Instance(); }
  /// It outlasts any test and takes no critical hits.
  static EnemyBase& StandingEnemy(PlayerState side = kMine) {
    EnemyBase& enemy = SpawnEnemy(side, 1'000'000'000'000);
    enemy.unitData_.criticalRateDown_ = 100;
    return enemy;
  }
  /// By slot.
  static Units UnitsOf(const Board& board) {
    Units units;
    for (const Turret* unit : board.buildedUnitTurrets) {
      units.push_back({unit->buildSlotIndex, unit->unitData_.deckIndex_, unit->unitData_.unitStarLevel});
    }
    std::sort(units.begin(), units.end());
    return units;
  }

 private:
  static std::vector<int> GeneralsWhose(const std::function<bool(const SkillInfo&)>& fits) {
    std::vector<int> ids;
    for (const GeneralEntity& general : Data().g_generalExcel) {
      if (fits(*Data().GetSkillInfo(general.attackSkillID))) ids.push_back(general.id);
    }
    return ids;
  }
  static Deck DeckWith(std::vector<int> generals) {
    const std::vector<int> plain = GeneralsWhose([](const SkillInfo& skill) {
      return skill.type == SkillType::AttackUpToBoss || skill.type == SkillType::AttackUpToMiddleBoss;
    });
    generals.insert(generals.end(), plain.begin(), plain.end());
    Deck deck{};
    for (size_t i = 0; i < deck.size(); ++i) deck[i] = generals.at(i);
    return deck;
  }
};

}  // namespace Testing
