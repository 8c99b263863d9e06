#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/rules/Cards.h"

namespace App {
class Game;
}

// Puts accounts into a server's database directly. No request can do what these do.
namespace Testing {

struct AccountSeed {
  std::string nickName = "Tester";
  int nation = 0;
  int level = 1;
  int gold = 0;
  int64_t silver = 0;
  int tickets = 0;
  std::array<int, Vask::TokenType::MAX> tokens{};
  /// Beside the starter cards, or in their place: {general, class, copies, awakening}.
  std::vector<Server::Card> cards;
  /// Reward ids. The day's attendance counts as paid, so the mailbox holds nothing else.
  std::vector<int> mail;
  int highStage = 0;
  int rankPoints = 0;
  /// Anything else, such as stamina, the pass's level or `Server::RecordDuel`.
  std::function<void(Server::Player&)> more;
};

struct Guest {
  std::string platformId;
  std::string userId;
};

Guest SeedAccount(Server::GameServer& server, const AccountSeed& seed);

/// Reads or changes an account between two requests. A running game learns of a change only from a later reply.
void WithAccount(Server::GameServer& server, const std::string& nickName,
                 const std::function<void(Server::Player&)>& work);

/// The built-in server of a game, as in `ServerOf(GetPilot().GetGame())`.
Server::GameServer& ServerOf(App::Game& game);

/// Stores the settings of a guest who has played before and has seen the tutorials, so that the title logs in by
/// itself, to whatever server the game then uses. Call it before the title gets that far, as at the start of a
/// journey.
void RememberGuest(const Guest& guest);

}  // namespace Testing
