#pragma once

#include "skills/SkillBase.h"

namespace Vask {

/// A skill that a boss casts, during the boss phase only, against the board it walks on. In an online match each
/// device decides for the boss of its own board and reports to the other. A shield absorbs what is aimed at its unit.
class BossSkill : public SkillBase {
 public:
  /// The target is the boss itself.
  void ExcuteSkill(Node* target) final;

 protected:
  virtual void Cast(EnemyBase& boss) = 0;
  /// Whether the mirror of the peer's boss casts it too, instead of waiting for the peer's report.
  virtual bool IsCastByMirror() const { return false; }

  Board& GetBoard() const;
  bool ReportsToPeer() const;
};

/// Calls two plain enemies and a fast one.
class SkillBossHatching final : public BossSkill {
  void Cast(EnemyBase& boss) override;
  bool IsCastByMirror() const override { return true; }
};

/// Silences a random unit, twice, until the boss phase ends.
class SkillBossSilent final : public BossSkill {
  void Cast(EnemyBase& boss) override;
};

/// Turns every unit into a random general of the deck.
class SkillBossAuthority final : public BossSkill {
  void Cast(EnemyBase& boss) override;
};

/// Drops a meteor on a random unit.
class SkillBossMeteor final : public BossSkill {
  void Cast(EnemyBase& boss) override;
};

/// Heals the share of its full HP in the first value, and sheds its debuffs.
class SkillBossHeal final : public BossSkill {
  void Cast(EnemyBase& boss) override;
};

/// Takes a star from half of the units.
class SkillBossRoar final : public BossSkill {
  void Cast(EnemyBase& boss) override;
};

/// Multiplies its speed by the first value for the seconds in the second.
class SkillBossDash final : public BossSkill {
  void Cast(EnemyBase& boss) override;
  bool IsCastByMirror() const override { return true; }
};

}  // namespace Vask
