/*
 * Maps request paths to operations. The constructor has each area register its own through Add or
 * AddOpen, and Find looks up the one for a request. Add wraps its operation, so that the login
 * comes before it and the save after.
 */
#include "server/operations/Routes.h"

namespace Server {
namespace {

// Keys and lookups both drop one leading slash, so "/shop" and "shop" meet at the same entry.
std::string_view Relative(std::string_view path) { return path.substr(path.starts_with('/') ? 1 : 0); }

}  // namespace

Routes::Routes(const Api& paths) : paths_(paths) {
  for (const auto addArea : {AddAccountRoutes, AddCollectionRoutes, AddHistoryRoutes, AddLadderRoutes, AddMailRoutes,
                             AddMatchingRoutes, AddMatchResultRoutes, AddMissionRoutes, AddNationRoutes, AddNewsRoutes,
                             AddRankingRoutes, AddShopRoutes, AddStaminaRoutes, AddStatusRoutes}) {
    addArea(*this);
  }
}

void Routes::Add(Path path, PlayerOperation operation) {
  // An exception from the operation skips Save, so an operation may change the player before its
  // last check.
  AddOpen(path, [operation = std::move(operation)](World& world, const Form& form) {
    Player player = LoggedInPlayer(world, form);
    Reply reply = operation(player, form);
    player.Save();
    return reply;
  });
}

void Routes::AddOpen(Path path, Operation operation) {
  // If two members hold the same path, emplace keeps the operation that was added first.
  operations_.emplace(Relative(paths_.*path), std::move(operation));
}

const Routes::Operation* Routes::Find(std::string_view path) const {
  const auto found = operations_.find(Relative(path));
  return found != operations_.end() ? &found->second : nullptr;
}

Player LoggedInPlayer(World& world, const Form& form) {
  std::optional<Player> player = Player::WithToken(world, form.Text("authToken"));
  if (!player) throw Refusal(Result::LoggedInElsewhere, "the token is not that of a latest login");
  return std::move(*player);
}

}  // namespace Server
