#include "app/Play.h"
#include "app/main/CommandLine.h"
#include "server/LocalServer.h"
#include "server/net/OpenFiles.h"

int main(int argc, char** argv) {
  // For the server that the game runs inside, unless it is told of another.
  Server::RaiseOpenFiles(Server::FilesWanted({}));
  return App::RunProgram({.name = "five-banners",
                          .description = "Five Banners, a tower-defence card game.",
                          .failureBoxTitle = App::kWindowTitle,
                          .run = App::Play},
                         argc, argv);
}
