#include "app/components/Components.h"
#include "events/AccountLvUpUI.h"
#include "events/AchieveUI.h"
#include "events/EventUI.h"
#include "events/LevelUpPassUI.h"
#include "events/MailUI.h"
#include "events/RankTierUI.h"
#include "events/RankingUI.h"
#include "events/SeasonPassHelpUI.h"
#include "events/SeasonPassUI.h"
#include "events/TitleNoticeUI.h"

namespace App {

void AddEventsComponents(Engine::ComponentRegistry& components) {
  components.Add<Vask::AccountLvUpUI>("AccountLvUpUI");
  components.Add<Vask::AchieveUI>("AchieveUI");
  components.Add<Vask::EventUI>("EventUI");
  components.Add<Vask::LevelUpPassUI>("LevelUpPassUI");
  components.Add<Vask::MailUI>("MailUI");
  components.Add<Vask::RankTierUI>("RankTierUI");
  components.Add<Vask::RankingUI>("RankingUI");
  components.Add<Vask::SeasonPassHelpUI>("SeasonPassHelpUI");
  components.Add<Vask::SeasonPassUI>("SeasonPassUI");
  components.Add<Vask::TitleNoticeUI>("TitleNoticeUI");
}

}  // namespace App
