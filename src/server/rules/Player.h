#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "server/rules/Account.h"
#include "server/rules/World.h"

namespace Server {

/// What a wallet holds. The seven tokens come first, in the order of `Vask::TokenType`.
enum class Currency { Certificates = 5, Essence, Gold, Silver, Tickets, Count };

constexpr Currency NationTokens(int nation) { return static_cast<Currency>(nation); }

/// An account with its wallet, read for one transaction and already brought up to today. `Save` writes back what has
/// changed; an operation's own player is saved for it.
class Player : public Account {
 public:
  /// A new account with its nation's starter deck. Of `identity` it takes the name, nation and platform.
  static Player Create(World& world, Account identity);

  static std::optional<Player> WithToken(World& world, std::string_view token);
  static std::optional<Player> WithPlatformId(World& world, std::string_view platformId);
  static std::optional<Player> WithUserId(World& world, std::string_view userId);
  static std::optional<Player> WithNickName(World& world, std::string_view nickName);

  void Save();

  int64_t Balance(Currency currency) const { return wallet_.at(static_cast<size_t>(currency)); }
  /// Stops at the most that the game can hold.
  void Earn(Currency currency, int64_t amount);
  /// Refuses with `TooPoor`. Gold that is spent counts toward the season's milestones.
  void Pay(Currency currency, int64_t price);

  /// A new level fills the history stamina.
  void GainExp(int64_t amount);
  int MaxStamina() const;
  void FillStamina();
  int Tier() const { return world.tables.GetTierOfPoints(rankPoints); }

  void BeginBattle(Battle kind, int target);
  /// Refuses unless that battle was begun and has not been ended.
  void EndBattle(Battle kind, int target);

  World& world;

 private:
  using Wallet = std::array<int64_t, static_cast<size_t>(Currency::Count)>;

  Player(World& inWorld, int64_t accountId);
  static std::optional<Player> Open(World& world, std::optional<int64_t> accountId);

  Wallet wallet_{};
  Account savedAccount_;
  Wallet savedWallet_{};
};

}  // namespace Server
