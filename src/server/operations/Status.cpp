#include "server/operations/Routes.h"

namespace Server {
namespace {

/// This server is never under maintenance, and takes every version of the game.
Reply Status(World& world, const Form&) {
  Reply reply{{"apiVer", world.systemInfo.ApiVersion},
              {"tableVer", world.systemInfo.TableVersion},
              {"forceUpdate", 0},
              {"reviewActive", 0},
              {"maintenancePlayStoreTime", 0},
              {"maintenanceAppStoreTime", 0},
              {"maintenanceOneStoreTime", 0}};
  for (const char* audience : {"Kr", "En", "Jp", "Cn", "Tw", "IOSKr", "IOSEn", "IOSJp", "IOSCn", "IOSTw", "OneKr"}) {
    reply += {{std::string("maintenanceMsg") + audience, ""}};
  }
  return reply;
}

/// The battle server shares this machine, so the address that brought the client here leads to it as well.
Reply ListBattleServers(Player& player, const Form&) {
  const World& world = player.world;
  std::vector<Reply> servers;
  if (world.battlePort != 0) {
    servers.push_back({{"serverID", 1}, {"serverIP", world.door.address}, {"serverPort", world.battlePort}});
  }
  return {{"servers", servers}};
}

}  // namespace

void AddStatusRoutes(Routes& routes) {
  routes.AddOpen(&Api::serverStatusApi, Status);
  routes.Add(&Api::matchServerListApi, ListBattleServers);
}

}  // namespace Server
