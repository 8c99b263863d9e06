#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>

#include "server/LocalServer.h"
#include "server/Prompt.h"
#include "support/Accounts.h"
#include "support/GameClient.h"
#include "support/Paths.h"

namespace Testing {

using Api = MorvixSystemInfo;
using Server::Currency;
using Server::Player;
using Vask::JsonObject;

constexpr int kLoggedInElsewhere = 10;
constexpr int kMalformed = 20;
/// Sends a status request, a login and a draw, and expects each to be answered within `kPrompt`.
void ExpectPromptAnswers(GameClient& player);

/// The real server on loopback, with the shipped tables, a seed, and a clock that stands at 18:00 in a time zone nine
/// hours ahead of UTC.
class ServerTest : public testing::Test {
 protected:
  using Fields = GameClient::Fields;

  ServerTest() { Restart(); }

  /// On the same data folder, at another address, with the limits as they stand.
  void Restart();
  int Port() const;
  void Wait(std::chrono::seconds time) { now_ = now_.load() + time; }

  GameClient Stranger() const { return GameClient(server_->Url()); }
  /// A seeded account that has logged in.
  GameClient Enter(const AccountSeed& seed = {});
  void Edit(const std::string& nickName, const std::function<void(Player&)>& work) {
    WithAccount(server_->Game(), nickName, work);
  }

  /// The result of a request that must leave the database as it was.
  int Refused(const GameClient& client, GameClient::Path path, Fields fields = {});
  /// Every row of every table.
  std::string Dump();

  static const Vask::GameTables& Tables();
  /// One number of each element of a reply's list.
  static std::vector<int> Column(const JsonObject& reply, std::string_view list, std::string_view key);
  /// The reward ids in the mailbox, newest first.
  static std::vector<int> MailedRewards(const GameClient& client);

  TempDir dir_;
  std::atomic<std::chrono::sys_seconds> now_{std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) +
                                             std::chrono::hours(9)};
  /// Both servers' deadlines; a test that moves them sets it and restarts.
  Server::SteadyTime steadyTime_ = std::chrono::steady_clock::now;
  Server::HttpLimits httpLimits_;
  Server::JoinLimit joinLimit_;
  std::optional<Server::LocalServer> server_;
};

}  // namespace Testing
