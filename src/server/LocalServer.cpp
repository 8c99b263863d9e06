#include "server/LocalServer.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/net/OpenFiles.h"

namespace Server {
namespace {

/// What a program asks for beside the links: the database, the logs, the listening sockets and, in the game, its own
/// files.
constexpr size_t kOwnFiles = 256;
/// However few files there are, each server takes a link.
constexpr size_t kFewestLinks = 1;

/// The share of `spare` that a cap of `wanted` of `all` gets.
size_t ShareOf(size_t spare, size_t wanted, size_t all) {
  return std::max(kFewestLinks, std::min(wanted, spare * wanted / std::max<size_t>(all, 1)));
}

std::string CapacityOf(const Options& fitted) {
  return fmt::format(
      "The game server holds {} connections ({} from one address, {} more held aside), the battle server {} links "
      "({}, {} more waiting), within {} open files",
      fitted.http.mostLinks, fitted.http.mostLinksPerAddress, fitted.http.mostHeldAside, fitted.battleLimits.links,
      fitted.battleLimits.linksFromOneAddress, fitted.battleLimits.waitingLinks, OpenFilesAllowed());
}

}  // namespace

size_t FilesWanted(const Options& options) {
  return options.http.mostLinks + options.http.mostHeldAside + options.battleLimits.links +
         options.battleLimits.waitingLinks + kOwnFiles;
}

Options FitToOpenFiles(Options options) {
  const size_t held = OpenFilesHeld() + kSpareFiles;
  const size_t allowed = OpenFilesAllowed();
  const size_t spare = allowed > held ? allowed - held : 0;
  HttpLimits& http = options.http;
  BattleLimits& battle = options.battleLimits;
  // The front's newcomers held aside and the battle server's waiting connections are files beside their links.
  const size_t httpFiles = http.mostLinks + http.mostHeldAside;
  const size_t links = httpFiles + battle.links + battle.waitingLinks;
  if (spare >= links) return options;

  const size_t httpShare = ShareOf(spare, httpFiles, links);
  http.mostHeldAside = http.mostHeldAside * httpShare / std::max<size_t>(httpFiles, 1);
  const Caps httpCaps = FairCaps(std::max(kFewestLinks, httpShare - http.mostHeldAside), http.mostLinksPerAddress);
  http.mostLinks = httpCaps.links;
  http.mostLinksPerAddress = httpCaps.linksPerOrigin;
  const Caps battleCaps =
      FairCaps(ShareOf(spare, battle.links, links), battle.linksFromOneAddress, battle.seatsFromOneAddress);
  battle.links = battleCaps.links;
  battle.linksFromOneAddress = battleCaps.linksPerOrigin;
  battle.seatsFromOneAddress = battleCaps.seatsPerOrigin;
  battle.waitingLinks = spare * battle.waitingLinks / links;
  return options;
}

LocalServer::LocalServer(const Options& options) : LocalServer(options, FitToOpenFiles(options)) {}

LocalServer::LocalServer(const Options& options, const Options& fitted)
    : game_(options),
      battle_(game_.GetMatchmaker(), options.address, options.battlePort, fitted.battleLimits, options.steadyTime),
      http_(game_, options.address, options.port, fitted.http, options.steadyTime),
      url_(UrlOf(options.address, http_.Port())),
      capacity_(CapacityOf(fitted)) {
  game_.SetBattlePort(battle_.Port());
}

}  // namespace Server
