#pragma once

#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "support/Accounts.h"
#include "support/LobbyJourney.h"

namespace Testing {

/// A seeded account on the shop page.
class ShopJourney : public LobbyJourney {
 protected:
  void SetUp() override {}

  void EnterShop(const AccountSeed& seed) {
    SetUpWith(seed);
    OpenPage(Vask::LobbyPage::Shop);
  }

  void BuyBox(int slot) {
    Tap("ShopUI::OnGotchaBoxBuyButton", slot);
    Tap("ShopGotchaBoxUI::OnBuyButton");
    Settle();
  }

  /// Answers the next draws in the server's place. `generals` is the inside of a JSON array.
  void ScriptDraw(std::string_view generals, int gold, int64_t silver) {
    Script(&Api::generalGachaApi,
           fmt::format(R"({{"result":0,"cashGold":{},"moneySilver":{},"gotchaTicket":0,"generals":[{}]}})", gold,
                       silver, generals));
  }

  /// Taps twice before any reply can arrive.
  void DoubleTap(std::string_view path) {
    const Engine::Vec2 centre = View(path).rect.Center();
    for (int i = 0; i < 2; ++i) {
      Engine::Input::Instance().Press(centre);
      Engine::Input::Instance().Release(centre);
    }
    Tick();
  }

  /// What the missions count from now on, by a goal of each kind that is never reached.
  static void WatchMissions(std::initializer_list<Vask::MissionType> types) {
    for (const Vask::MissionType type : types) {
      MissionEntity mission;
      mission.id = ProbeId(type);
      mission.conditionType = type;
      mission.conditionValue1 = std::numeric_limits<int>::max();
      Data().myAchieve_g.myAchieveQuestList_.push_back(Vask::MyQuestData::Of(mission));
    }
  }
  static int Counted(Vask::MissionType type) { return Data().GetMyAchieve(ProbeId(type))->currentProgress_; }

  static int CopiesOwned() {
    int copies = 0;
    for (const Vask::CardPtr& card : Me().myHaveCardDeckList) copies += card->haveCnt;
    return copies;
  }

  static void Look(std::string_view name) {
    ExpectSoundScreen();
    Shot(name);
  }

 private:
  static int ProbeId(Vask::MissionType type) { return 900000 + static_cast<int>(type); }
};

}  // namespace Testing
