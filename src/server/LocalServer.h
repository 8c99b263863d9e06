#pragma once

#include <string>

#include "server/GameServer.h"
#include "server/http/HttpFront.h"
#include "server/match/BattleServer.h"

namespace Server {

/// Kept beside those that the process holds when the server starts, for what it opens later: the database and its
/// log, the listening sockets, the servers' event queues, the pictures of the notices.
constexpr size_t kSpareFiles = 64;

/// How many files and sockets the whole server would like to hold: both servers' caps and its own files. Its
/// programs raise the open-file limit to this at their start.
size_t FilesWanted(const Options& options);

/// Both servers' caps lowered, where need be, to what the open-file limit leaves beside the files that the process
/// holds and a margin for those that it will open. Otherwise a crowd at both ports would run out of files before
/// either reached its cap and made room.
Options FitToOpenFiles(Options options);

/// The whole server, as the game and `five-banners-server` both run it. It listens while it lives.
class LocalServer {
 public:
  /// Throws an error that names the file or the port at fault.
  explicit LocalServer(const Options& options);

  /// The base address, ending in "/".
  const std::string& Url() const { return url_; }
  GameServer& Game() { return game_; }
  const BattleServer& Battle() const { return battle_; }
  /// How many links each server holds at most, and why, for the log.
  const std::string& Capacity() const { return capacity_; }

 private:
  LocalServer(const Options& options, const Options& fitted);

  GameServer game_;
  BattleServer battle_;
  HttpFront http_;
  std::string url_;
  std::string capacity_;
};

}  // namespace Server
