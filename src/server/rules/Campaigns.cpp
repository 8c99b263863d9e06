#include "server/rules/Campaigns.h"

#include "server/rules/Mailbox.h"

namespace Server {
using Vask::NationType;
namespace {

/// Two neighbouring regions share their token and their column of the reward table.
constexpr int kRegionsInAPair = 2;

const RewardEntity* RankingReward(const Vask::GameTables& tables, Battle mode, int front, int rank) {
  const bool occupy = mode == Battle::Occupy;
  const NationRewardEntity* row = occupy ? tables.GetNationOccupyReward(rank) : tables.GetNationSuppressReward(rank);
  if (row == nullptr) return nullptr;
  const std::array columns{row->Day1RewardID, row->Day2RewardID, row->Day3RewardID, row->Day4RewardID,
                           row->Day5RewardID, row->Day6RewardID, row->Day7RewardID};
  return tables.GetReward(columns.at(occupy ? front / kRegionsInAPair : front));
}

void PayRanking(World& world, Battle mode, MailSubject subject) {
  for (int front = 0; front < FrontCount(mode); ++front) {
    for (const CampaignRank& place : CampaignRanking(world, mode, front)) {
      if (const RewardEntity* reward = RankingReward(world.tables, mode, front, place.rank)) {
        SendMail(world, place.account, subject, *reward);
      }
    }
  }
}

}  // namespace

std::vector<CampaignRank> CampaignRanking(World& world, Battle mode, std::optional<int> front) {
  std::vector<CampaignRank> ranking;
  for (const auto& [account, userId, nickName, nation, kills] :
       world.db.Select<int64_t, std::string, std::string, int, int64_t>(
           "SELECT id, userId, nickName, nation, SUM(kills) AS total FROM campaignKills JOIN accounts ON id = account "
           "WHERE mode = ? AND front BETWEEN ? AND ? GROUP BY id ORDER BY total DESC, id",
           mode, front.value_or(0), front.value_or(FrontCount(mode)))) {
    ranking.push_back({static_cast<int>(ranking.size()) + 1, account, userId, nickName, nation, kills});
  }
  return ranking;
}

void AddKills(Player& player, Battle mode, int front, int kills) {
  if (kills == 0) return;
  player.world.db.Run("INSERT INTO campaignKills VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET kills = kills + ?4",
                      mode, front, player.id, kills);
}

int FrontCount(Battle mode) {
  return mode == Battle::Occupy ? int{Vask::OccupyRegion::MAX} : int{Vask::SuppressRegion::MAX};
}

int TokenNationOf(int region) {
  constexpr std::array kByPair{NationType::We,  NationType::Chok, NationType::Ou, NationType::Han,
                               NationType::Gun, NationType::We,   NationType::Han};
  return kByPair.at(region / kRegionsInAPair);
}

void EndCampaign(World& world) {
  PayRanking(world, Battle::Occupy, MailSubject::OccupyRanking);
  PayRanking(world, Battle::Suppress, MailSubject::SuppressRanking);
  world.db.Run("DELETE FROM campaignKills");
}

}  // namespace Server
