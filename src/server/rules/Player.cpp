/*
 * Loads an account and its wallet into memory, lets the rules change them there, and writes the
 * differences back. Every lookup ends in the constructor, which takes a snapshot, renews the
 * player and saves. `Save` compares against that snapshot and then moves it forward, so changes
 * made after the last `Save` are not in the database.
 */
#include "server/rules/Player.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "server/base/Secrets.h"
#include "server/rules/Cards.h"
#include "server/rules/Renewal.h"

namespace Server {
namespace {

constexpr int kStartingGold = 100;
constexpr int kStartingSilver = 1000;
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// The values come in the order of `VisitColumns`, which has to match `kColumnNames`, as the
// statements pair the two by position.
Database::Row ColumnsOf(Account& account) {
  return account.VisitColumns([](const auto&... columns) { return Database::Row{Database::ToValue(columns)...}; });
}

// A count of 3 gives "?,?,?": the join treats the string as a range of single characters.
std::string Placeholders(size_t count) { return fmt::format("{}", fmt::join(std::string(count, '?'), ",")); }

}  // namespace

Player::Player(World& inWorld, int64_t accountId) : world(inWorld) {
  static const std::string kSelect = fmt::format("SELECT {} FROM accounts WHERE id = ?", kColumnNames);
  id = accountId;
  const Database::Row row = world.db.Execute(kSelect, {id}).at(0);
  VisitColumns([&](auto&... columns) { Database::Unpack(row, columns...); });
  // A currency without a row keeps the balance 0.
  for (const auto& [currency, amount] :
       world.db.Select<size_t, int64_t>("SELECT currency, amount FROM wallets WHERE account = ?", id)) {
    wallet_.at(currency) = amount;
  }
  // Taken before `Renew`, so that the `Save` below sees what the renewal changed and writes it.
  savedAccount_ = *this;
  savedWallet_ = wallet_;

  Renew(*this);
  Save();
}

Player Player::Create(World& world, Account identity) {
  // Draws again until no account has the id.
  do {
    identity.userId = NewUserId();
  } while (world.db.Find("SELECT id FROM accounts WHERE userId = ?", identity.userId));
  identity.season = world.calendar.Season();
  const Database::Row columns = ColumnsOf(identity);
  world.db.Execute(fmt::format("INSERT INTO accounts ({}) VALUES ({})", kColumnNames, Placeholders(columns.size())),
                   columns);

  // Reads the new row back through the constructor, so the player is renewed before the starting
  // gifts are added. `Earn` changes only memory, hence the second `Save`.
  Player player = WithUserId(world, identity.userId).value();
  player.Earn(Currency::Gold, kStartingGold);
  player.Earn(Currency::Silver, kStartingSilver);
  GiveStarterDeck(player);
  player.Save();
  return player;
}

// The constructor throws for an id without a row, so a failed lookup has to stop here as an empty
// result.
std::optional<Player> Player::Open(World& world, std::optional<int64_t> accountId) {
  return accountId ? std::optional(Player(world, *accountId)) : std::nullopt;
}

std::optional<Player> Player::WithToken(World& world, std::string_view token) {
  return Open(world, world.db.Find("SELECT id FROM accounts WHERE tokenHash = ?", HashOf(token)));
}

std::optional<Player> Player::WithPlatformId(World& world, std::string_view platformId) {
  return Open(world, world.db.Find("SELECT id FROM accounts WHERE platformIdHash = ?", HashOf(platformId)));
}

std::optional<Player> Player::WithUserId(World& world, std::string_view userId) {
  return Open(world, world.db.Find("SELECT id FROM accounts WHERE userId = ?", userId));
}

std::optional<Player> Player::WithNickName(World& world, std::string_view nickName) {
  return Open(world, world.db.Find("SELECT id FROM accounts WHERE nickName = ?", nickName));
}

void Player::Save() {
  // The cast compares just the account's part; the wallet has its own snapshot.
  if (savedAccount_ != static_cast<const Account&>(*this)) {
    Database::Row values = ColumnsOf(*this);
    static const std::string kUpdate =
        fmt::format("UPDATE accounts SET ({}) = ({}) WHERE id = ?", kColumnNames, Placeholders(values.size()));
    // The id goes last, for the placeholder in the WHERE clause.
    values.emplace_back(id);
    world.db.Execute(kUpdate, values);
    savedAccount_ = *this;
  }
  for (size_t currency = 0; currency < wallet_.size(); ++currency) {
    if (wallet_[currency] == savedWallet_[currency]) continue;
    world.db.Run("REPLACE INTO wallets VALUES (?, ?, ?)", id, currency, wallet_[currency]);
  }
  savedWallet_ = wallet_;
}

void Player::Earn(Currency currency, int64_t amount) {
  const int64_t most = currency == Currency::Silver ? std::numeric_limits<int64_t>::max() : kIntMax;
  int64_t& balance = wallet_.at(static_cast<size_t>(currency));
  // Clamping to the room left avoids overflow: with 2147483600 gold, earning 100 adds 47. A
  // negative amount adds nothing.
  balance += std::clamp<int64_t>(amount, 0, most - balance);
}

void Player::Pay(Currency currency, int64_t price) {
  // Without this a negative price would pass the next test and raise the balance.
  Require(price >= 0, "a negative price");
  Require(price <= Balance(currency), "the player cannot pay", Result::TooPoor);
  wallet_.at(static_cast<size_t>(currency)) -= price;
  if (currency == Currency::Gold) goldSpent = static_cast<int>(std::min(goldSpent + price, kIntMax));
}

// `exp` counts within the current level, and one gain can pass several. If levels 1 and 2 need 100
// and 150, a player at level 1 with 80 who gains 200 goes from 280 to 180 to 30, at level 3. At
// the top level it goes on growing up to the largest int.
void Player::GainExp(int64_t amount) {
  exp = std::min(exp + amount, kIntMax);
  while (level < Limits::MAX_ACCOUNT_LEVEL) {
    const AccountEntity* row = world.tables.GetAccountInfo(level);
    if (row == nullptr || exp < row->NeedExp) break;
    exp -= row->NeedExp;
    ++level;
    FillStamina();
  }
}

// Level 1 has the minimum, and each further level adds one up to the maximum.
int Player::MaxStamina() const { return std::min(Limits::MIN_STAMINA + level - 1, Limits::MAX_STAMINA); }

// Stamina already above the maximum is kept, not cut down.
void Player::FillStamina() { stamina = std::max(stamina, MaxStamina()); }

// One battle is remembered at a time: beginning another replaces it, and the earlier one can then
// no longer be ended.
void Player::BeginBattle(Battle kind, int target) {
  battle = kind;
  battleTarget = target;
}

void Player::EndBattle(Battle kind, int target) {
  Require(battle == kind && battleTarget == target, "that battle is not under way");
  // Clearing the battle makes a second report of the same one fail the test above.
  BeginBattle(Battle::None, 0);
}

}  // namespace Server
