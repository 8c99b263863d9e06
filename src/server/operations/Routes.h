#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/http/Form.h"
#include "server/http/Reply.h"
#include "server/rules/Player.h"

namespace Server {

using Api = MorvixSystemInfo;

/// Every operation under the path that the system information gives it.
class Routes {
 public:
  using Path = std::string Api::*;
  using Operation = std::function<Reply(World&, const Form&)>;
  using PlayerOperation = std::function<Reply(Player&, const Form&)>;

  explicit Routes(const Api& paths);

  /// An operation for the owner of the form's "authToken", who is saved afterwards.
  void Add(Path path, PlayerOperation operation);
  /// An operation that needs no login.
  void AddOpen(Path path, Operation operation);

  /// Null for an unknown path.
  const Operation* Find(std::string_view path) const;

 private:
  const Api& paths_;
  std::map<std::string, Operation, std::less<>> operations_;
};

/// Refuses a token that is not that of an account's latest login.
Player LoggedInPlayer(World& world, const Form& form);

// One source file to an area.
void AddAccountRoutes(Routes& routes);
void AddCollectionRoutes(Routes& routes);
void AddHistoryRoutes(Routes& routes);
void AddLadderRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);
void AddMatchingRoutes(Routes& routes);
void AddMatchResultRoutes(Routes& routes);
void AddMissionRoutes(Routes& routes);
void AddNationRoutes(Routes& routes);
void AddNewsRoutes(Routes& routes);
void AddRankingRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddStaminaRoutes(Routes& routes);
void AddStatusRoutes(Routes& routes);

}  // namespace Server
