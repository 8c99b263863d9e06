/*
 * Adds the classes from the events folder and its subfolders to the registry that GameComponents
 * is building. Screens and the slots inside them stand side by side as equals: a layout may name
 * either, so both need an entry. No entry refers to another, so a class can be added or taken out
 * alone, as long as no layout still asks for it.
 */
#include "app/components/Components.h"
#include "events/AccountLvUpUI.h"
#include "events/AchieveUI.h"
#include "events/AttendanceUI.h"
#include "events/EventUI.h"
#include "events/LevelUpPassUI.h"
#include "events/RankTierUI.h"
#include "events/SeasonPassHelpUI.h"
#include "events/SeasonPassUI.h"
#include "events/claims/PrizeControl.h"
#include "events/ladder/RankTierSlotUI.h"
#include "events/mail/MailListItemSlotControl.h"
#include "events/mail/MailUI.h"
#include "events/milestones/CashEventSlotItemControl.h"
#include "events/missions/QuestSlots.h"
#include "events/notices/NoticeUI.h"
#include "events/notices/TitleNoticeUI.h"
#include "events/passes/PassSlotItemControl.h"
#include "events/rankings/BattleRecodeUI.h"
#include "events/rankings/RankingCells.h"
#include "events/rankings/RankingUI.h"
#include "events/rankings/RecodeCells.h"

namespace App {

// Leaving a class out is no compile error, because nothing here ties the list to the names that
// the layouts use.
void AddEventsComponents(Engine::ComponentRegistry& components) {
  components.Add<Vask::AccountLvUpUI>("AccountLvUpUI");
  components.Add<Vask::AchieveSlotControl>("AchieveSlotControl");
  components.Add<Vask::AchieveUI>("AchieveUI");
  components.Add<Vask::AttendanceListSlotControl>("AttendanceListSlotControl");
  components.Add<Vask::AttendanceUI>("AttendanceUI");
  // The spelling Recode is part of the registered name, here and in the Coop and Pvp slots below;
  // a layout has to use it as it stands.
  components.Add<Vask::BattleRecodeUI>("BattleRecodeUI");
  components.Add<Vask::CashEventSlotItemControl>("CashEventSlotItemControl");
  components.Add<Vask::CoopRankListItemSlotControl>("CoopRankListItemSlotControl");
  components.Add<Vask::CoopRecodeListSlotControl>("CoopRecodeListSlotControl");
  components.Add<Vask::DayMissionSlotControl>("DayMissionSlotControl");
  components.Add<Vask::EventUI>("EventUI");
  components.Add<Vask::LevelUpPassSlotItemControl>("LevelUpPassSlotItemControl");
  components.Add<Vask::LevelUpPassUI>("LevelUpPassUI");
  components.Add<Vask::MailListItemSlotControl>("MailListItemSlotControl");
  components.Add<Vask::MailUI>("MailUI");
  components.Add<Vask::NoticeSlotControl>("NoticeSlotControl");
  components.Add<Vask::NoticeUI>("NoticeUI");
  components.Add<Vask::PassSlotItemControl>("PassSlotItemControl");
  components.Add<Vask::PrizeControl>("PrizeControl");
  components.Add<Vask::PvpRankListItemSlotControl>("PvpRankListItemSlotControl");
  components.Add<Vask::PvpRecodeListSlotControl>("PvpRecodeListSlotControl");
  components.Add<Vask::RankTierSlotUI>("RankTierSlotUI");
  components.Add<Vask::RankTierUI>("RankTierUI");
  // Capitals sort before small letters in this list, so RankTierUI comes ahead of RankingUI.
  components.Add<Vask::RankingUI>("RankingUI");
  components.Add<Vask::SeasonPassHelpUI>("SeasonPassHelpUI");
  components.Add<Vask::SeasonPassUI>("SeasonPassUI");
  components.Add<Vask::TeamLine>("TeamLine");
  components.Add<Vask::TitleNoticeUI>("TitleNoticeUI");
}

}  // namespace App
