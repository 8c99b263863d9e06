#pragma once

#include <string>

#include "server/GameServer.h"
#include "server/base/OpenFiles.h"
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
    // Or a crowd at both ports would run out of files before either reached its cap and made room.
    AllowOpenFiles(options.battleLimits.links + options.http.mostLinks + kOwnFiles);
  }

  /// The base address, ending in "/".
  const std::string& Url() const { return url_; }
  GameServer& Game() { return game_; }
  const BattleServer& Battle() const { return battle_; }

 private:
  /// Beside the links: the database, the logs, the listening sockets and, in the game, its own files.
  static constexpr size_t kOwnFiles = 256;

  GameServer game_;
  BattleServer battle_;
  HttpFront http_;
  std::string url_;
};

}  // namespace Server
