/*
 * Steps the game on headless devices: each tick waits for the built-in battle server's answers, if
 * there is one, then prepares the devices, then runs the game.
 */
#include "app/pilot/Pilot.h"

#include "core/DataMgr.h"
#include "server/LocalServer.h"

namespace App {

Pilot::Pilot(const Options& options)
    : devices_(options.assets, options.dataDir, options.now),
      storage_(options.storage ? options.storage(devices_.storage) : nullptr),
      game_(options) {
  Vask::DataMgr::Instance().fixedBattleSeed_g = options.seed;
}

void Pilot::Tick(int64_t count) {
  // Stops early once the game is quitting; a count of zero or less does nothing.
  for (; count > 0 && !game_.IsQuitting(); --count) {
    AwaitBattleServer();
    devices_.PrepareTick();
    game_.Tick();
  }
}

void Pilot::AwaitBattleServer() {
  if (game_.BuiltInServer() == nullptr) return;
  const Server::BattleServer& server = game_.BuiltInServer()->Battle();
  devices_.sockets.AwaitAnswers(
      server.Port(), [&](int clientPort, size_t written) { return server.AnswerLength(clientPort, written); });
}

}  // namespace App
