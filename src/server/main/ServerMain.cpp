/*
 * Runs the servers as a command-line process: options are read from the arguments, with defaults
 * filled in from the environment and the place of the executable, then a `LocalServer` lives until
 * SIGINT or SIGTERM arrives. Failures on the way travel as exceptions to `main`, which prints them
 * and returns a failing status.
 */
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "server/LocalServer.h"
#include "server/net/OpenFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "five-banners-server";
constexpr int kDefaultPort = 7350;
constexpr int kDefaultBattlePort = 7351;
constexpr int kHighestPort = 65535;

Server::Moment MachineTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset is the one in force at this moment, summer time included: 3600 for UTC+1. It is 0
  // when the local time cannot be told.
  return {.utc = std::chrono::sys_seconds(std::chrono::seconds(now)),
          .utcOffset = std::chrono::seconds(localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0)};
}

fs::path DefaultDataDir() {
  // A relative or empty path is passed over, as if the variable were not set.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return fs::path(data) / "five-banners";
  }
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/five-banners";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

/// Empty when the command line only asked for the help or the version, which has then been printed.
std::optional<Server::Options> ReadOptions(int argc, char** argv) {
  Server::Options options{.port = kDefaultPort, .battlePort = kDefaultBattlePort, .clock = MachineTime};
  CLI::App parser("The game server and battle server of Five Banners.", kName);
  parser.set_version_flag("--version", fmt::format("{} {}", kName, FIVE_BANNERS_VERSION));
  parser.add_option("--data-dir", options.dataDir, "Where accounts are kept ($XDG_DATA_HOME/five-banners)")
      ->type_name("DIR");
  parser.add_option("--assets", options.assets, "The finished assets (those of this build)")->type_name("DIR");
  parser.add_option("--listen", options.address, "The address to listen on (127.0.0.1)")->type_name("ADDRESS");
  const auto isPort = CLI::Range(0, kHighestPort).description("");
  parser.add_option("--port", options.port, "The game server's port (7350; 0 for any)")->type_name("N")->check(isPort);
  parser.add_option("--battle-port", options.battlePort, "The battle server's port (7351; 0 for any)")
      ->type_name("N")
      ->check(isPort);
  try {
    // Help and version end the parse with a `Success`, which `exit` prints; a wrong argument
    // throws another error, which goes on to `main`.
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return std::nullopt;
  }
  // Two levels up from the executable: /opt/game/bin/server finds /opt/game/assets.
  if (options.assets.empty())
    options.assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return options;
}

void ServeUntilStopped(const Server::Options& options) {
  // Blocked before the server's threads start, so that they inherit it and the signal is left for this one.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  // Before the server is built, as it fits its caps to the open files that the process may have.
  Server::RaiseOpenFiles(Server::FilesWanted(options));
  const Server::LocalServer server(options);
  std::cout << "Listening on " << server.Url() << "\nBattles on port " << server.Battle().Port() << '\n'
            << server.Capacity() << std::endl;
  int received = 0;
  // Sleeps until one of the two signals is pending; returning then destroys `server`.
  sigwait(&stop, &received);
}

}  // namespace

int main(int argc, char** argv) {
  // A write to a connection that its client has closed then fails with an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    spdlog::set_default_logger(spdlog::stderr_logger_mt("server"));
    if (const auto options = ReadOptions(argc, argv)) ServeUntilStopped(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << kName << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
