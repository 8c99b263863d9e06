#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/tables/TableReading.h"
#include "server/ServerTest.h"
#include "server/base/Database.h"
#include "server/base/Refusal.h"
#include "server/rules/Campaigns.h"
#include "server/rules/Mailbox.h"
#include "server/rules/Matches.h"
#include "server/rules/Renewal.h"
#include "support/Population.h"

// The rankings that are kept up to date as results come in give the answers of sorting every row at each request.
namespace Testing {
namespace {

using namespace testing;
using Server::Battle;
using Server::CampaignRank;
using Server::World;

/// Each place as sorting every row finds it: {account, nation, kills} in order.
using Sorted = std::vector<std::tuple<int64_t, int, int64_t>>;

Sorted SortedCampaign(World& world, Battle mode, std::optional<int> front) {
  return world.db.Select<int64_t, int, int64_t>(
      "SELECT id, nation, SUM(kills) AS total FROM campaignKills JOIN accounts ON id = account "
      "WHERE mode = ? AND front BETWEEN ? AND ? GROUP BY id ORDER BY total DESC, id",
      Server::StoredMode(world.calendar.Campaign(), mode), front.value_or(0), front.value_or(Server::FrontCount(mode)));
}

int SortedDuelPlace(World& world, const Player& player) {
  return world.db
      .Find<int>(
          "SELECT COUNT(*) FROM duelStandings AS own JOIN duelStandings AS other USING (season) "
          "WHERE own.account = ? AND season = ? AND (other.points, -other.account) >= (own.points, -own.account)",
          player.id, player.season)
      .value();
}

std::tuple<int, int> SortedCoopStanding(World& world, const Player& player) {
  const auto best = world.db.Select<int, int>(
      "SELECT place, wave FROM (SELECT *, ROW_NUMBER() OVER (ORDER BY wave DESC, rowid) AS place "
      "FROM coopStandings WHERE season = ?) WHERE ? IN (account1, account2) ORDER BY place LIMIT 1",
      player.season, player.id);
  return best.empty() ? std::tuple(0, 0) : best.front();
}

class KeptRankings : public ServerTest {
 protected:
  std::vector<Player> Players(World& world) {
    std::vector<Player> players;
    for (const auto& [id] : world.db.Select<std::string>("SELECT userId FROM accounts ORDER BY id")) {
      players.push_back(Player::WithUserId(world, id).value());
    }
    return players;
  }

  /// Every board, every account's place on it, and each front's nations, against sorting every row.
  void ExpectSortedAnswers() {
    server_->Game().Transact([&](World& world) {
      const std::vector<Player> players = Players(world);
      for (const Battle mode : {Battle::Occupy, Battle::Suppress}) {
        std::vector<std::optional<int>> boards{std::nullopt};
        for (int front = 0; front < Server::FrontCount(mode); ++front) boards.emplace_back(front);
        for (const std::optional<int> front : boards) {
          SCOPED_TRACE(fmt::format("mode {}, front {}", static_cast<int>(mode), front.value_or(-1)));
          const Sorted sorted = SortedCampaign(world, mode, front);
          Sorted leaders;
          for (const CampaignRank& place : CampaignLeaders(world, mode, front, 1'000'000)) {
            leaders.emplace_back(place.account, place.nation, place.kills);
          }
          ASSERT_EQ(leaders, sorted);
          std::map<int64_t, std::pair<int, int64_t>> places;
          for (size_t i = 0; i < sorted.size(); ++i) {
            places[std::get<0>(sorted[i])] = {static_cast<int>(i) + 1, std::get<2>(sorted[i])};
          }
          for (const Player& player : players) {
            const CampaignRank place = CampaignPlaceOf(player, mode, front);
            ASSERT_EQ(std::pair(place.rank, place.kills), places[player.id]) << player.nickName;
          }
          if (!front) continue;
          std::array<int64_t, Vask::NationType::MAX> nations{};
          for (const auto& [account, nation, kills] : sorted) nations.at(nation) += kills;
          EXPECT_EQ(NationKills(world, mode, *front), nations);
        }
      }
      for (const Player& player : players) {
        ASSERT_EQ(DuelRankOf(player), SortedDuelPlace(world, player)) << player.nickName;
        const Server::CoopStanding coop = CoopStandingOf(player);
        ASSERT_EQ(std::tuple(coop.place, coop.wave), SortedCoopStanding(world, player)) << player.nickName;
      }
    });
  }

  /// The ranking mail that sorting every row finds for the week's end, in the order it is sent.
  std::vector<std::pair<int64_t, int>> SortedPay() {
    std::vector<std::pair<int64_t, int>> mail;
    server_->Game().Transact([&](World& world) {
      for (const Battle mode : {Battle::Occupy, Battle::Suppress}) {
        for (int front = 0; front < Server::FrontCount(mode); ++front) {
          int rank = 0;
          for (const auto& [account, nation, kills] : SortedCampaign(world, mode, front)) {
            const bool occupy = mode == Battle::Occupy;
            const auto* row =
                occupy ? Tables().GetNationOccupyReward(++rank) : Tables().GetNationSuppressReward(++rank);
            if (row == nullptr) continue;
            const std::array columns{row->Day1RewardID, row->Day2RewardID, row->Day3RewardID, row->Day4RewardID,
                                     row->Day5RewardID, row->Day6RewardID, row->Day7RewardID};
            mail.emplace_back(account, columns.at(occupy ? front / 2 : front));
          }
        }
      }
    });
    return mail;
  }

  /// Takes the file back to the version it had after its first `version` scripts, dropping what the later ones made.
  static void TakeBackTo(World& world, size_t version) {
    const std::regex made(R"(CREATE (TABLE|INDEX|TRIGGER) (\w+))");
    std::vector<std::pair<std::string, std::string>> objects;
    for (const std::string script : Server::Migrations().subspan(version)) {
      for (auto it = std::sregex_iterator(script.begin(), script.end(), made); it != std::sregex_iterator(); ++it) {
        objects.emplace_back((*it)[1], (*it)[2]);
      }
    }
    // Triggers and indexes go before their tables.
    std::ranges::reverse(objects);
    for (const auto& [kind, name] : objects) world.db.Run(fmt::format("DROP {} {}", kind, name));
    world.db.Run(fmt::format("PRAGMA user_version = {}", version));
  }

  std::vector<std::pair<int64_t, int>> RankingMail() {
    std::vector<std::pair<int64_t, int>> mail;
    server_->Game().Transact([&](World& world) {
      for (const auto& [account, reward] :
           world.db.Select<int64_t, int>("SELECT account, rewardId FROM mail WHERE subject IN (?, ?) ORDER BY id",
                                         Server::MailSubject::OccupyRanking, Server::MailSubject::SuppressRanking)) {
        mail.emplace_back(account, reward);
      }
    });
    return mail;
  }

  /// Results of players who have played before: more kills, new points, a new pair and a better wave of an old one.
  void PlayAgain(const std::vector<Guest>& crowd, int every) {
    std::optional<Server::Contender> partner;
    for (size_t i = 0; i < crowd.size(); i += every) {
      server_->Game().Transact([&](World& world) {
        Player player = Player::WithUserId(world, crowd[i].userId).value();
        Server::Renew(player);
        AddKills(player, Battle::Occupy, static_cast<int>(i % 3), 2);
        AddKills(player, Battle::Suppress, 0, 1);
        RecordDuel(player, {}, i % 2 == 0, 10);
        if (partner) RecordCoop(player, *partner, static_cast<int>(i % 9));
        // The pair made with the account before it, at a wave above the crowd's.
        if (const auto before = i > 0 ? Player::WithUserId(world, crowd[i - 1].userId) : std::nullopt) {
          RecordCoop(player, ContenderOf(*before), 10 + static_cast<int>(i % 4));
        }
        partner = ContenderOf(player);
        player.Save();
      });
    }
  }
};

TEST_F(KeptRankings, GiveTheAnswersOfSortingEveryRowThroughResultsResetsAWeeksEndAndASeason) {
  const std::vector<Guest> crowd = SeedPopulation(server_->Game(), {.accounts = 600, .spread = 6});
  PlayAgain(crowd, 7);
  for (const size_t gone : {3, 4, 299}) {
    Stranger().Call(&Api::initUserDataApi, {{"userID", crowd[gone].userId}, {"platformId", crowd[gone].platformId}});
  }
  ExpectSortedAnswers();

  // What the game shows of the nation modes, for a player in the middle.
  GameClient player = Stranger();
  player.platformId_ = crowd[crowd.size() / 2].platformId;
  player.Login();
  const JsonObject regions = player.Call(&Api::nationConquestRegionListApi);
  const std::vector<int> leaders =
      Column(player.Call(&Api::conquestRegionRankListApi, {{"regionID", 0}}), "ranks", "contributiveness");
  server_->Game().Transact([&](World& world) {
    const Player own = Player::WithUserId(world, player.userId_).value();
    const Sorted overall = SortedCampaign(world, Battle::Occupy, std::nullopt);
    const auto at = std::ranges::find(overall, own.id, [](const auto& place) { return std::get<0>(place); });
    ASSERT_NE(at, overall.end());
    EXPECT_EQ(regions.Int("allRanking"), at - overall.begin() + 1);
    EXPECT_EQ(regions.Int("allContributiveness"), std::get<2>(*at));
    const Sorted front = SortedCampaign(world, Battle::Occupy, 0);
    std::vector<int> firstHundred;
    for (size_t i = 0; i < std::min<size_t>(front.size(), 100); ++i) firstHundred.push_back(std::get<2>(front[i]));
    EXPECT_EQ(leaders, firstHundred);
  });

  const auto pay = SortedPay();
  Wait(std::chrono::seconds(player.Call(&Api::nationConquestRegionListApi).Int("expirySeason")));
  ExpectSortedAnswers();
  EXPECT_EQ(RankingMail(), pay);
  EXPECT_THAT(player.Call(&Api::conquestAllRankListApi).Objects("ranks"), IsEmpty());

  // Into the next season: a crowd of newcomers, and some of the first crowd playing again.
  Wait(std::chrono::days(28));
  SeedPopulation(server_->Game(), {.accounts = 300, .spread = 6, .seed = 2, .namePrefix = "Later"});
  PlayAgain(crowd, 5);
  ExpectSortedAnswers();
  // The reports since have deleted what the week before left behind.
  server_->Game().Transact([&](World& world) {
    const int64_t current = Server::StoredMode(world.calendar.Campaign(), Battle::None);
    EXPECT_EQ(world.db.Find("SELECT COUNT(*) FROM campaignKills WHERE mode < ?", current), 0);
    EXPECT_EQ(world.db.Find("SELECT COUNT(*) FROM campaignTotals WHERE mode < ?", current), 0);
    EXPECT_EQ(world.db.Find("SELECT COUNT(*) FROM placeCounts WHERE kind = 2 AND board < ?", current), 0);
    EXPECT_EQ(world.db.Find("SELECT COUNT(*) FROM placeCounts WHERE kind = 1 AND board < ?", current * 64), 0);
  });
}

TEST_F(KeptRankings, AWeeksEndMailsEachPlaceOnceAFewAtATimeThroughARestart) {
  const std::vector<Guest> crowd = SeedPopulation(server_->Game(), {.accounts = 600, .spread = 6});
  GameClient player = Stranger();
  player.platformId_ = crowd.front().platformId;
  player.Login();
  const auto pay = SortedPay();
  Wait(std::chrono::seconds(player.Call(&Api::nationConquestRegionListApi).Int("expirySeason")));
  const int64_t expiry = (now_.load() + std::chrono::days(30)).time_since_epoch().count();

  // The first requests of the new campaign count nothing of the old, and each pays only a few of its places; the mail
  // expires as if it had been sent at the end.
  EXPECT_THAT(player.Call(&Api::conquestAllRankListApi).Objects("ranks"), IsEmpty());
  Wait(std::chrono::hours(1));
  EXPECT_THAT(Column(player.Call(&Api::nationSuppressionListApi), "suppressions", "contributiveness"), Each(0));
  server_.reset();
  {
    Server::Database file(dir_ / "server.db");
    const int64_t mailed = file.Find("SELECT COUNT(*) FROM mail WHERE subject IN (?, ?)",
                                     Server::MailSubject::OccupyRanking, Server::MailSubject::SuppressRanking)
                               .value();
    EXPECT_GT(mailed, 0);
    EXPECT_LT(mailed, pay.size() / 2);
  }
  Restart();
  EXPECT_EQ(RankingMail(), pay);
  server_->Game().Transact([&](World& world) {
    EXPECT_THAT(world.db.Select<int64_t>("SELECT DISTINCT expiry FROM mail WHERE subject IN (?, ?)",
                                         Server::MailSubject::OccupyRanking, Server::MailSubject::SuppressRanking),
                ElementsAre(std::tuple(expiry)));
  });
  ExpectSortedAnswers();
}

/// The versions of players' files: after the first schema, and after the rankings were kept up to date.
constexpr size_t kFirstSchema = 1;
constexpr size_t kKeptRankings = 2;

TEST_F(KeptRankings, AreCountedForTheResultsOfAFileFromBeforeThem) {
  SeedPopulation(server_->Game(), {.accounts = 300, .spread = 4});
  Sorted before;
  server_->Game().Transact([&](World& world) {
    before = SortedCampaign(world, Battle::Occupy, std::nullopt);
    TakeBackTo(world, kFirstSchema);
    world.db.Run("UPDATE campaignKills SET mode = mode % 4");  // as the mode was stored then
  });
  Restart();
  ExpectSortedAnswers();
  server_->Game().Transact(
      [&](World& world) { EXPECT_EQ(SortedCampaign(world, Battle::Occupy, std::nullopt), before); });
}

// A file written while a campaign's end still mailed every place at once, whose campaign ends once it is opened: it
// opens, every request is answered, and the week's end pays each place once.
TEST_F(KeptRankings, AWeeksEndOfAFileFromBeforeTheMailWasOwedPaysEachPlaceOnce) {
  const std::vector<Guest> crowd = SeedPopulation(server_->Game(), {.accounts = 600, .spread = 6});
  GameClient player = Stranger();
  player.platformId_ = crowd.front().platformId;
  player.Login();
  const auto pay = SortedPay();
  const int left = player.Call(&Api::nationConquestRegionListApi).Int("expirySeason");
  server_->Game().Transact([&](World& world) {
    TakeBackTo(world, kKeptRankings);
    // The game that wrote such a file had no table of owed mail at all.
    world.db.Run("DROP TABLE IF EXISTS campaignPayouts");
  });
  Wait(std::chrono::seconds(left));
  Restart();

  GameClient newcomer = Stranger();
  newcomer.Join("Newcomer");
  Api paths = Vask::LoadSystemInfo(AssetDir());
  paths.VisitColumns([&](const auto&... columns) {
    const auto ask = [&]<class Column>(const Column& path) {
      if constexpr (std::is_same_v<Column, std::string>) {
        if (!server_->Game().Offers(path)) return;  // an address, or a notice's picture
        const HttpAnswer answer = SendRequest(server_->Url() + path, "POST", "authToken=" + newcomer.token_);
        ASSERT_EQ(answer.status, 200) << path;
        EXPECT_NE(JsonObject(nlohmann::json::parse(answer.body).get<std::string>()).Int("result"),
                  static_cast<int>(Server::Result::ServerFault))
            << path;
      }
    };
    (ask(columns), ...);
  });
  player.url_ = server_->Url();
  player.Login();
  EXPECT_THAT(player.Call(&Api::conquestAllRankListApi).Objects("ranks"), IsEmpty());
  EXPECT_EQ(RankingMail(), pay);
}

}  // namespace
}  // namespace Testing
