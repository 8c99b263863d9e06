#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/controls/ProgressBar.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "server/rules/Mailbox.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {

/// A seasoned player in the lobby: account level 4, pass level 3, 650 gold spent and 145 rank points (tier 1).
class RewardsTest : public LobbyJourney {
 protected:
  // Today's missions.
  static constexpr int kSpMission = 24;    ///< 3,000 SP gained in history stages, for 1,000 silver
  static constexpr int kDuelMission = 1;   ///< 2 duels
  static constexpr int kCoopMission = 10;  ///< 2 co-operative battles

  void SetUp() override {
    SetUpWith({.nation = 2, .level = 4, .rankPoints = 145, .more = [](Server::Player& player) {
                 player.seasonLevel = 3;
                 player.seasonStars = 4;
                 player.goldSpent = 650;
                 player.bestRankPoints = 145;
                 int slot = 0;
                 for (const int mission : {kSpMission, kDuelMission, kCoopMission}) {
                   player.world.db.Run("REPLACE INTO dailyMissions VALUES (?, ?, ?)", player.id, slot++, mission);
                 }
               }});
  }

  /// Taps a button that asks the server, and waits for the answer.
  void Ask(std::string_view handler) {
    Tap(handler);
    Settle();
  }

  /// The ids of the rewards that wait in the server's mail box, oldest first.
  std::vector<int> MailedRewards() {
    std::vector<int> ids;
    WithAccount(ServerOf(GetPilot().GetGame()), "Tester", [&](Server::Player& player) {
      for (const Server::Mail& mail : Server::MailOf(player)) ids.insert(ids.begin(), mail.reward.id);
    });
    return ids;
  }

  static Engine::Node& NodeOf(std::string_view name) { return *Lobby().GetNode().Find(name); }
  /// A cell of a screen's list, which must be in view.
  static Engine::Node& CellOf(std::string_view screen, int index) {
    Engine::Node* cell = ListOf(screen).CellAt(index);
    if (cell == nullptr) throw std::runtime_error("that cell is out of view");
    return *cell;
  }
  static Engine::RecyclingList& ListOf(std::string_view screen) {
    return *NodeOf(screen).GetInChildren<Engine::RecyclingList>();
  }
  static std::string TextIn(const Engine::Node& node, std::string_view name) {
    return node.Find(name)->Get<Engine::Text>()->GetText();
  }
  static float BarIn(const Engine::Node& node, std::string_view name) {
    return node.Find(name)->Get<Engine::ProgressBar>()->Value();
  }
  /// Which of a reward's marks are shown: "get", "check" or "lock".
  static std::string MarksOf(const Engine::Node& node) {
    std::string marks;
    for (const std::string mark : {"get", "check", "lock"}) {
      const Engine::Node* icon = node.Find(mark + "Icon_");
      if (icon != nullptr && icon->IsActiveSelf()) marks += mark;
    }
    return marks;
  }
  void TapOn(const Engine::Node& node) { TapAt(node.CanvasRect().Center()); }
};

}  // namespace Testing
