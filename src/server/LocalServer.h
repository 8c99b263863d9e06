#pragma once

#include <string>

#include "server/GameServer.h"
#include "server/http/HttpFront.h"
#include "server/match/BattleServer.h"

namespace Server {

/// The whole server, as the game and `five-banners-server` both run it. It listens while it lives.
class LocalServer {
 public:
  /// Throws an error that names the file or the port at fault.
  explicit LocalServer(const Options& options)
      : game_(options),
        battle_(game_.GetMatchmaker(), options.address, options.battlePort, options.battleLimits),
        http_(game_, options.address, options.port, options.http),
        url_(UrlOf(options.address, http_.Port())) {
    game_.SetBattlePort(battle_.Port());
  }

  /// The base address, ending in "/".
  const std::string& Url() const { return url_; }
  GameServer& Game() { return game_; }
  const BattleServer& Battle() const { return battle_; }

 private:
  GameServer game_;
  BattleServer battle_;
  HttpFront http_;
  std::string url_;
};

}  // namespace Server
