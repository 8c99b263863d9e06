#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Options.h"

namespace Server {

class Matchmaker;
struct World;

/// Where a request came in: the address and port of this machine at which the client reached the server, and whom
/// the client counts as (see `OriginOf`).
struct Door {
  std::string address;
  int port = 0;
  std::string client;
};

/// The game's rules and state behind the operations. Any thread may call it; requests take turns.
class GameServer {
 public:
  explicit GameServer(const Options& options);
  ~GameServer();

  bool Offers(std::string_view path) const;
  /// Runs the operation at `path` as one transaction. The reply's body says how that went: this does not throw.
  std::string Answer(std::string_view path, std::string_view form, const Door& door);
  /// The picture of a notice, or null.
  const std::string* Banner(std::string_view path) const;

  /// Runs `work` as one transaction, between two requests, once the mail that ended campaigns owe is paid.
  void Transact(const std::function<void(World&)>& work, const Door& door = {});

  Matchmaker& GetMatchmaker();
  /// Until this is called, the list of battle servers is empty.
  void SetBattlePort(int port);

 private:
  struct State;

  /// One transaction, after the calendar and a request's share of what ended campaigns owe.
  void Run(const std::function<void(World&)>& work, const Door& door);

  std::unique_ptr<State> state_;
};

}  // namespace Server
