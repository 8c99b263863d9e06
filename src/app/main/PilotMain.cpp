/*
 * Hands RunProgram a callback that builds one Pilot from the parsed options and serves commands on
 * it from standard input to standard output.
 */
#include <iostream>

#include "app/main/CommandLine.h"
#include "app/pilot/PilotCommands.h"

int main(int argc, char** argv) {
  const auto run = [](const App::Options& options) {
    App::Pilot pilot(options);
    App::ServeCommands(pilot, std::cin, std::cout);
  };
  return App::RunProgram({.name = "pilot",
                          .description = "Five Banners without a window, driven by commands on standard input.",
                          .takesPilotOptions = true,
                          .run = run},
                         argc, argv);
}
