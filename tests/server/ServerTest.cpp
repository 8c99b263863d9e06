#include "server/ServerTest.h"

#include <fmt/format.h>

#include "core/tables/TableReading.h"

namespace Testing {

void ExpectPromptAnswers(GameClient& player) {
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"status", [&] { player.Call(&Api::serverStatusApi); }},
      {"login", [&] { player.Login(); }},
      {"draw",
       [&] {
         player.Call(&Api::generalGachaApi, {{"productID", 1000}, {"shopID", 0}, {"count", 1}});
       }},
  };
  for (const auto& [name, request] : requests) {
    const auto start = std::chrono::steady_clock::now();
    request();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt) << name;
  }
}

void ServerTest::Restart() {
  server_.emplace(Server::Options{.dataDir = dir_.Path(),
                                  .assets = AssetDir(),
                                  .clock =
                                      [this] {
                                        return Server::Moment{now_, std::chrono::hours(9)};
                                      },
                                  .steadyTime = steadyTime_,
                                  .seed = 1,
                                  .http = httpLimits_,
                                  .joins = joinLimit_});
}

int ServerTest::Port() const {
  const std::string& url = server_->Url();
  return std::stoi(url.substr(url.rfind(':') + 1));
}

GameClient ServerTest::Enter(const AccountSeed& seed) {
  GameClient client = Stranger();
  client.platformId_ = SeedAccount(server_->Game(), seed).platformId;
  client.Login();
  return client;
}

int ServerTest::Refused(const GameClient& client, GameClient::Path path, Fields fields) {
  const std::string before = Dump();
  const int result = client.Post(path, std::move(fields)).Int("result");
  EXPECT_EQ(Dump(), before) << "a request with the result " << result << " changed something";
  return result;
}

std::string ServerTest::Dump() {
  std::string text;
  server_->Game().Transact([&](Server::World& world) {
    for (const auto& [table] : world.db.Select<std::string>("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
      for (const auto& row : world.db.Execute("SELECT * FROM " + table, {})) {
        text += '\n' + table;
        for (const auto& value : row) std::visit([&](const auto& cell) { text += fmt::format(" {}", cell); }, value);
      }
    }
  });
  return text;
}

const Vask::GameTables& ServerTest::Tables() {
  static const Vask::GameTables kTables = Vask::LoadGameTables(AssetDir());
  return kTables;
}

std::vector<int> ServerTest::Column(const JsonObject& reply, std::string_view list, std::string_view key) {
  return reply.List(list, [key](const JsonObject& element) { return element.Int(key); });
}

std::vector<int> ServerTest::MailedRewards(const GameClient& client) {
  return client.Call(&Api::mailListApi).List("mails", [](const JsonObject& mail) {
    return mail.Objects("rewards").at(0).Int("rewardId");
  });
}

}  // namespace Testing
