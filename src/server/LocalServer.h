#pragma once

#include <string>

#include "server/GameServer.h"
#include "server/http/HttpFront.h"

namespace Server {

/// The whole server, as the game and `five-banners-server` both run it. It listens while it lives.
class LocalServer {
 public:
  /// Throws an error that names the file or the port at fault.
  explicit LocalServer(const Options& options)
      : game_(options), http_(game_, options.address, options.port), url_(UrlOf(options.address, http_.Port())) {}

  /// The base address, ending in "/".
  const std::string& Url() const { return url_; }
  GameServer& Game() { return game_; }

 private:
  GameServer game_;
  // TODO(issue 8): the battle server, on `options.battlePort`; tell `game_.SetBattlePort` the port that it took.
  HttpFront http_;
  std::string url_;
};

}  // namespace Server
