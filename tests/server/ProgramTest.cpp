#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/files/Files.h"
#include "server/ServerTest.h"
#include "server/net/OpenFiles.h"
#include "support/Disks.h"
#include "support/QuietCrowd.h"
#include "support/Siege.h"

namespace Testing {
namespace {

using namespace testing;

/// A running `five-banners-server`.
class ServerProcess {
 public:
  /// `shell` runs before it, in the shell that starts it.
  ServerProcess(const std::filesystem::path& dataDir, std::string_view options, std::string_view shell = "")
      : output_(popen(fmt::format("echo $$; {} exec '{}' --data-dir '{}' --battle-port 0 {} 2>&1", shell,
                                  (ProgramDir() / "five-banners-server").string(), dataDir.string(), options)
                          .c_str(),
                      "r")),
        id_(std::stoi(ReadLine())),
        firstLine_(ReadLine()) {}
  ~ServerProcess() {
    if (output_ != nullptr) Stop(SIGKILL);
  }

  const std::string& FirstLine() const { return firstLine_; }
  int Port() const { return std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1)); }
  /// The most memory that it has held at once.
  int PeakMegabytes() const {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", id_));
    return std::stoi(status.substr(status.find("VmHWM:") + std::string_view("VmHWM:").size())) / 1024;
  }
  std::string Url() const { return firstLine_.substr(firstLine_.find("http://")); }
  /// From the line after the first, which only a server that has started writes.
  int ReadBattlePort() {
    const std::string line = ReadLine();
    return std::stoi(line.substr(line.rfind(' ') + 1));
  }
  /// After the battle port: how many links the server holds.
  std::string ReadCapacity() { return ReadLine(); }

  /// Answers the exit status, or -1 if the signal was the end of it. Signal 0 only waits.
  int Stop(int signal) {
    kill(id_, signal);
    const int status = pclose(std::exchange(output_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::string ReadLine() {
    std::string line;
    for (int c = 0; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
  }

  std::FILE* output_;
  pid_t id_;
  std::string firstLine_;
};

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's shadow and its quarantine of freed blocks dwarf what a program holds.
constexpr bool kMemoryTellsWhatItHolds = false;
#else
constexpr bool kMemoryTellsWhatItHolds = true;
#endif

/// Clears one stage after another until the link breaks, and keeps the highest that the server has confirmed.
void ClearStages(const GameClient& client, std::atomic<int>& confirmed) try {
  const int last = confirmed + 20;  // a new account can pay for five such runs
  for (int stage = confirmed + 1; stage <= last; confirmed = stage++) {
    client.Call(&Api::historyStartApi, {{"difficulty", 0}, {"stage", stage}});
    client.Call(&Api::historyResultApi, {{"difficulty", 0}, {"stage", stage}, {"result", 0}});
  }
} catch (const std::exception&) {
}

TEST(ServerProgram, KilledAmidRequestsItLosesNothingConfirmedAndKeepsNoHalfOfOne) {
  const TempDir dir;
  GameClient client("");
  int confirmedBefore = 0;
  for (int round = 0; round < 5; ++round) {
    ServerProcess server(dir.Path(), "--port 0");
    client.url_ = server.Url();
    const JsonObject login = round == 0 ? client.Join("Survivor") : client.Login();
    const int stage = login.Int("maxHistoryEasyStageID");
    ASSERT_THAT(stage, AnyOf(confirmedBefore, confirmedBefore + 1));
    // A win writes to the account, the wallet and the mail.
    ASSERT_EQ(login.Int("essenceOfPublicSentiment"), stage);
    ASSERT_THAT(client.Call(&Api::mailListApi).Objects("mails"), SizeIs(stage + login.Int("attendanceCnt")));

    std::atomic<int> confirmed = stage;
    std::atomic<bool> over = false;
    std::thread player([&] {
      ClearStages(client, confirmed);
      over = true;
    });
    while (confirmed < stage + 3 && !over) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
    server.Stop(SIGKILL);
    player.join();
    confirmedBefore = confirmed;
    ASSERT_GE(confirmedBefore, stage + 3);
  }
}

void ExpectFailure(const std::filesystem::path& folder, std::string_view options, std::string_view cause) {
  ServerProcess failing(folder, options);
  ASSERT_THAT(failing.FirstLine(), AllOf(StartsWith("five-banners-server: "), HasSubstr(cause)));
  EXPECT_EQ(failing.Stop(0), EXIT_FAILURE) << options;
}

/// A player with an account in `dataDir`, made before a server runs there, and tickets for a great many draws.
GameClient SeededPlayer(const std::filesystem::path& dataDir) {
  GameClient player("");
  Server::LocalServer seeding({.dataDir = dataDir, .assets = AssetDir(), .clock = [] { return Server::Moment{}; }});
  player.platformId_ = SeedAccount(seeding.Game(), {.tickets = 1'000'000}).platformId;
  return player;
}

TEST(ServerProgram, UnderASiegeItAnswersPromptlyAndStaysSmall) {
  constexpr int kMostMegabytes = 100;
  constexpr auto kSiegeTime = std::chrono::milliseconds(1500);
  const TempDir dir;
  GameClient player = SeededPlayer(dir.Path());
  ServerProcess server(dir.Path(), "--port 0");
  player.url_ = server.Url();

  const Siege siege(server.Port(), {.idleLinks = 300, .slowClients = 20, .headerBytes = 50 << 20});
  siege.WaitUntilIdleLinksAreOpen();
  for (const auto end = std::chrono::steady_clock::now() + kSiegeTime;
       std::chrono::steady_clock::now() < end || !siege.HeaderBlockIsDone();) {
    ExpectPromptAnswers(player);
  }
  if (kMemoryTellsWhatItHolds) {
    EXPECT_LT(server.PeakMegabytes(), kMostMegabytes);
  }
}

TEST(ServerProgram, WithinTheUsualOpenFilesACrowdAtBothPortsLeavesRoomForPlayers) {
  // Both ends of 1,200 links, and the rest.
  if (!AllowOpenFiles(4000)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  const TempDir dir;
  GameClient player = SeededPlayer(dir.Path());
  ServerProcess server(dir.Path(), "--port 0", "ulimit -Sn 1024;");
  player.url_ = server.Url();
  QuietCrowd battleCrowd(server.ReadBattlePort());
  for (int address = 10; address < 30; ++address) battleCrowd.Join(30, fmt::format("127.0.0.{}", address).c_str());
  std::vector<std::string> from;
  for (int address = 40; address < 50; ++address) from.push_back(fmt::format("127.0.0.{}", address));
  const Siege siege(server.Port(), {.idleLinks = 600, .idleFrom = from});
  siege.WaitUntilIdleLinksAreOpen();
  ExpectPromptAnswers(player);
}

TEST(ServerProgram, FitsItsCapsToTheOpenFilesItHasAndAnswersACrowdAtBothPorts) {
  if (!AllowOpenFiles(4000)) GTEST_SKIP() << "the system allows too few open files for the crowd";
  const std::pair<int, int> cases[] = {{256, 300}, {1024, 520}};
  for (const auto& [files, crowd] : cases) {
    const TempDir dir;
    ServerProcess server(dir.Path(), "--port 0", fmt::format("ulimit -Sn {0}; ulimit -Hn {0};", files));
    const int battlePort = server.ReadBattlePort();
    EXPECT_THAT(server.ReadCapacity(), HasSubstr(fmt::format("within {} open files", files)));
    QuietCrowd battleCrowd(battlePort);
    for (int address = 10; address < 20; ++address) {
      battleCrowd.Join(crowd / 10, fmt::format("127.0.0.{}", address).c_str());
    }
    const Siege siege(server.Port(), {.idleLinks = crowd});
    siege.WaitUntilIdleLinksAreOpen();

    GameClient player(server.Url());
    const auto start = std::chrono::steady_clock::now();
    player.Call(&Api::serverStatusApi);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt) << files;
    Wire carol(battlePort, "127.0.0.1", kPrompt);
    carol.Write("100000000004");
    EXPECT_EQ(carol.ReadMessage(), ",0,welcome@") << files;
  }
}

/// Holds that many more files open, and the soft limit of open files where it was, while it lives.
class FilesHeld {
 public:
  explicit FilesHeld(int count) {
    getrlimit(RLIMIT_NOFILE, &limit_);
    for (int i = 0; i < count; ++i)
      files_.push_back(std::make_unique<Platform::Descriptor>(open("/dev/null", O_RDONLY)));
  }
  ~FilesHeld() { setrlimit(RLIMIT_NOFILE, &limit_); }

  /// Lets the process open only `more` files beside those that it holds.
  void AllowOnly(size_t more) const {
    rlimit lower = limit_;
    lower.rlim_cur = Server::OpenFilesHeld() + more;
    setrlimit(RLIMIT_NOFILE, &lower);
  }

 private:
  rlimit limit_{};
  std::vector<std::unique_ptr<Platform::Descriptor>> files_;
};

TEST(ServerProgram, TheCapsFittedToTheOpenFilesLeaveRoomForThoseHeldAndAQuarterToOtherAddresses) {
  constexpr int kHeld = 300;
  constexpr size_t kMore = 100;
  const FilesHeld held(kHeld);
  held.AllowOnly(kMore);
  const Server::Options fitted = Server::FitToOpenFiles({});
  const Server::HttpLimits& http = fitted.http;
  const Server::BattleLimits& battle = fitted.battleLimits;

  // Newcomers held aside beside a full front are files too, and take none of the margin.
  EXPECT_LE(http.mostLinks + http.mostHeldAside + battle.links + Server::kSpareFiles, kMore);
  EXPECT_THAT(http.mostLinks, Gt(0));
  EXPECT_THAT(battle.links, Gt(0));
  EXPECT_LE(4 * http.mostLinksPerAddress, 3 * http.mostLinks);
  EXPECT_LE(4 * battle.linksFromOneAddress, 3 * battle.links);
}

TEST(ServerProgram, AFailureAtStartUpNamesItsCauseAndASignalEndsItCleanly) {
  const TempDir dir;
  ServerProcess running(dir / "busy", "--port 0");
  const std::string port = std::to_string(std::stoi(running.Url().substr(running.Url().rfind(':') + 1)));
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"free", "--port 70000", "--port"},
      {"free", "--port " + port, port},
      {"free", "--port 0 --assets nowhere", "nowhere"},
      {"busy", "--port 0", "another server"},
  };
  for (const auto& [folder, options, cause] : cases) ExpectFailure(dir / folder, options, cause);
  EXPECT_EQ(running.Stop(SIGTERM), EXIT_SUCCESS);
}

TEST(ServerProgram, ADataFolderThatCannotBeWrittenIsNamed) {
  const TempDir dir;
  std::filesystem::create_directory(dir / "locked");
  std::filesystem::create_directory(dir / "filled");
  if (!ReadOnlyFolder::IsPossible()) GTEST_SKIP() << kCannotMount;
  {
    const ReadOnlyFolder locked(dir / "locked");
    ExpectFailure(dir / "locked", "--port 0", "locked: ");
  }
  if (!FullFileSystem::IsPossible()) GTEST_SKIP() << kCannotFill;
  const FullFileSystem filled(dir / "filled");
  ExpectFailure(dir / "filled", "--port 0", "filled/server.db");
}

}  // namespace
}  // namespace Testing
