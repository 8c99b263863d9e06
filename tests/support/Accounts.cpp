/*
 * Creates and edits player accounts inside GameServer transactions and prepares the game's
 * settings to log in as one of them. SeedAccount makes the player, furnishes it from the seed,
 * saves it and returns a Guest with the ids. The account keeps only a hash of the platform id, so
 * the returned Guest is what RememberGuest needs for the login. WithAccount finds the same player
 * later by nickname.
 */
#include "support/Accounts.h"

#include "app/Game.h"
#include "engine/base/Settings.h"
#include "server/LocalServer.h"
#include "server/base/Secrets.h"
#include "server/rules/Mailbox.h"

namespace Testing {
using namespace Server;
namespace {

constexpr int kTutorials = 6;

// Pays away whatever a new account starts with, so that the amount replaces the balance and is not
// added to it.
void SetBalance(Player& player, Currency currency, int64_t amount) {
  player.Pay(currency, player.Balance(currency));
  player.Earn(currency, amount);
}

void Furnish(Player& player, const AccountSeed& seed) {
  SetBalance(player, Currency::Gold, seed.gold);
  SetBalance(player, Currency::Silver, seed.silver);
  SetBalance(player, Currency::Tickets, seed.tickets);
  // The index of a token is also its Currency value.
  for (size_t i = 0; i < seed.tokens.size(); ++i) SetBalance(player, static_cast<Currency>(i), seed.tokens[i]);
  // Reset after the balances, whose payments must not count as spending.
  player.goldSpent = 0;
  player.attendance = 1;
  player.attendanceDay = player.day;
  for (const Card& card : seed.cards) StoreCard(player, card);
  for (const int reward : seed.mail) SendMail(player, MailSubject::Achievement, reward);
  // Runs last, so it can override anything set above.
  if (seed.more) seed.more(player);
}

}  // namespace

Guest SeedAccount(GameServer& server, const AccountSeed& seed) {
  Guest guest{.platformId = NewSecret()};
  server.Transact([&](World& world) {
    Player player = Player::Create(world, {.nickName = seed.nickName,
                                           .nation = seed.nation,
                                           .platformIdHash = HashOf(guest.platformId),
                                           .level = seed.level,
                                           .highStage = seed.highStage,
                                           .rankPoints = seed.rankPoints,
                                           .bestRankPoints = seed.rankPoints});
    Furnish(player, seed);
    player.Save();
    guest.userId = player.userId;
  });
  return guest;
}

void WithAccount(GameServer& server, const std::string& nickName, const std::function<void(Player&)>& work) {
  server.Transact([&](World& world) {
    std::optional<Player> player = Player::WithNickName(world, nickName);
    // Thrown before any work is done. If the work itself throws, Save is not reached.
    if (!player) throw std::runtime_error("no account is named " + nickName);
    work(*player);
    player->Save();
  });
}

GameServer& ServerOf(App::Game& game) {
  if (game.BuiltInServer() == nullptr) throw std::runtime_error("the game uses another server");
  return game.BuiltInServer()->Game();
}

void RememberGuest(const Guest& guest) {
  Engine::Settings& settings = Engine::Settings::Instance();
  // As a game that kept one key for all servers did: the next server to log it in takes it for its own.
  settings.DeleteAllBut([](std::string_view key) { return !key.starts_with("PlatformId@"); });
  settings.SetInt("PlatformType", static_cast<int>(PlatformType::Guest));
  settings.SetString("PlatformId", guest.platformId);
  settings.SetString("UserID", guest.userId);
  settings.SetInt("contract", 1);
  for (int tutorial = 1; tutorial <= kTutorials; ++tutorial) settings.SetInt("tutorial" + std::to_string(tutorial), 1);
}

}  // namespace Testing
