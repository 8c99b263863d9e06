// The frame of the result screen, and its part for duels and co-operative waves.
#include "battle/ui/results/ResultUI.h"

#include "battle/BattleMainMgr.h"
#include "battle/modes/BattleGameModeBase.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/results/DeckReport.h"
#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kRoundText = 12001;
constexpr int kWaveText = 12002;
constexpr Color kEarnedColor = Color::FromHex(0xFFDF6B);
constexpr Color kMissedColor = Color::FromHex(0x5F5F5F);
constexpr Color kRankUpColor = Color::FromBytes(255, 235, 4);
constexpr Color kRankDownColor = Color::FromHex(0xFF4033);

}  // namespace

void ResultUI::Bind(Binder& layout) {
  layout.Field("resultUI_", resultUI_);
  layout.Field("normalUI_", normalUI_);
  layout.Field("historyUI_", historyUI_);
  BindMatch(layout);
  BindStage(layout);
}

void ResultUI::BindMatch(Binder& layout) {
  layout.Field("pvpUI_", pvpUI_);
  layout.Field("coopUI_", coopUI_);
  layout.Field("titleText_", titleText_);
  layout.Field("titleLeftText_", titleLeftText_);
  layout.Field("titleUnitText_", titleUnitText_);
  layout.Field("playTimeText_", playTimeText_);
  layout.Field("topReport_", topReport_);
  layout.Field("bottomReport_", bottomReport_);
  layout.Field("resultInfoTexts_", resultInfoTexts_);
  layout.Field("resultGoalTexts_", resultGoalTexts_);
  layout.Field("resultPointTexts_", resultPointTexts_);
  layout.Field("resultSuccessStars_", resultSuccessStars_);
  layout.Field("resultFailStars_", resultFailStars_);
  layout.Field("resultCoopInfoTexts_", resultCoopInfoTexts_);
  layout.Field("getTickGetText_", getTickGetText_);
  layout.Field("gotchaCntText_", gotchaCntText_);
}

// Stages leave early for ShowStage, and every kind other than a duel is shown as co-op. ShowDuel
// or ShowCoop fills the rewards and the number in the title, then ShowMatch adds what both share:
// the title's words, the play time and the two deck reports.
void ResultUI::ShowResultUI(bool bPlayerWin, bool /*bAccountLevelUp*/) {
  const BattleKind kind = CurrentBattleKind();
  resultUI_->SetActive(true);
  normalUI_->SetActive(kind != BattleKind::Stage);
  historyUI_->SetActive(kind == BattleKind::Stage);
  if (kind == BattleKind::Stage) return ShowStage(bPlayerWin);

  const bool duel = kind == BattleKind::Duel;
  pvpUI_->SetActive(duel);
  coopUI_->SetActive(!duel);
  duel ? ShowDuel(bPlayerWin) : ShowCoop();
  ShowMatch(duel);
}

void ResultUI::ShowRewards(const Three<Text>& texts, std::string_view first, std::string_view silver) {
  texts[0]->SetText(first);
  texts[1]->SetText("0");
  texts[2]->SetText(silver);
}

void ResultUI::ShowMatch(bool duel) {
  const DataMgr& data = DataMgr::Instance();
  titleLeftText_->SetTextId(duel ? DataMgr::TEXT_RESULT_PVP_TITLE : DataMgr::TEXT_RESULT_COOP_TITLE);
  titleUnitText_->SetTextId(duel ? kRoundText : kWaveText);
  playTimeText_->SetText(FormatClock(BattleMainMgr::Instance()->playTime_));
  topReport_->ShowPlayer(data.myInfo_g.myNickName_, data.myInfo_g.myNation_, data.myInfo_g.pvpRankTier_);
  // Outside a matched battle the stored rank points are not used, and the opponent's tier is
  // worked out from 0.
  bottomReport_->ShowPlayer(BattleUI::Instance()->EnemyName(), data.enemyNation_,
                            MyInfo::GetEnemyRankTier(IsMatchedBattle() ? data.enemyPvpRankPoint_ : 0));

  const DeckScore mine = DeckScore::Of(false);
  const DeckScore theirs = DeckScore::Of(true);
  topReport_->ShowScore(mine);
  bottomReport_->ShowScore(theirs);
  // Only kills on the player's own board count for the mission. They are reported on each call, so
  // filling the screen twice would report them twice.
  BattleMainMgr::ReportMission(duel ? MissionType::PvpEnemyKillCnt : MissionType::CoopEnemyKillCnt, mine.Kills());

  // The best cards of the two decks are compared and one icon is lit. A tie goes to the player: at
  // 500 against 500 the top report gets it, and if nobody dealt damage it lands on the player's
  // first slot.
  if (mine.cards[mine.BestSlot()].attackDamage_ >= theirs.cards[theirs.BestSlot()].attackDamage_) {
    topReport_->ShowMvp(mine.BestSlot());
  } else {
    bottomReport_->ShowMvp(theirs.BestSlot());
  }
}

void ResultUI::ShowDuel(bool won) {
  BattleMainMgr& battle = *BattleMainMgr::Instance();
  // The round index starts at 0, so index 4 is shown as round 5.
  titleText_->SetText(std::to_string(battle.currentGameMode_->GetRoundIndex() + 1));

  // Practice earns no crowns, so it lights none of their goals beside a total of none.
  const bool paid = IsMatchedBattle();
  // This clears the manager's own flags, not a copy, so whoever reads resultCrownFlag_ later finds
  // none either.
  if (!paid) battle.resultCrownFlag_ = {};
  // From here on a copy is used, so withdrawing the win crown below changes what is shown but not
  // the manager's flags. With 0 points and the win crown set, the crown goes out and won turns
  // false; if that crown was not set, won stays as it was passed in.
  BattleMainMgr::Crowns crowns = battle.resultCrownFlag_;
  const int points = battle.resultAddRankPoint_;
  // The server has the last word: a win that it gives no points for is none.
  if (paid && points < 1 && std::exchange(crowns[BattleMainMgr::kCrownWin], false)) won = false;
  // Runs after the correction above, so a withdrawn win is neither lit nor counted. It also writes
  // the first reward text; the other two are written below.
  ShowCrowns(crowns);

  // A loss brings its own minus sign from to_string: 12 shows "+12", 0 shows "0" and -12 shows
  // "-12". Zero takes the rank-down colour, as only 1 or more counts as a gain.
  resultInfoTexts_[1]->SetText(points >= 1 ? FormatGain(points) : std::to_string(points));
  resultInfoTexts_[1]->SetColor(points >= 1 ? kRankUpColor : kRankDownColor);
  resultInfoTexts_[2]->SetText(IsMatchedBattle() ? FormatGain(battle.resultGetSilver_) : "0");
  // The two reports get opposite outcomes, so one side always shows the win icon and there is no
  // draw. ShowMatch calls ShowPlayer afterwards, which does not bring the hidden tier icons back.
  topReport_->ShowOutcome(won);
  bottomReport_->ShowOutcome(!won);
}

void ResultUI::ShowCrowns(const std::array<bool, 3>& earned) {
  int count = 0;
  // Star, goal and point text share one index per crown, so the three layout arrays must keep the
  // order of the flags. Flags of true, false, true light the first and third and give "+2"; no
  // crowns give "+0".
  for (size_t i = 0; i < earned.size(); ++i) {
    resultSuccessStars_[i]->SetActive(earned[i]);
    resultFailStars_[i]->SetActive(!earned[i]);
    resultGoalTexts_[i]->SetColor(earned[i] ? kEarnedColor : kMissedColor);
    resultPointTexts_[i]->SetColor(earned[i] ? kEarnedColor : kMissedColor);
    count += earned[i] ? 1 : 0;
  }
  resultInfoTexts_[0]->SetText(FormatGain(count));
}

void ResultUI::ShowCoop() {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  const int tickets = IsMatchedBattle() ? battle.resultGetCardTicket_ : 0;
  // Integer division counts whole draws and drops the rest: if a draw cost 10 tickets, 25 would
  // give 2. The base is the player's stock in myInfo_g, not the tickets of this battle.
  const int draws = DataMgr::Instance().myInfo_g.gotchaTicketCnt_ / GameConstants::Need_Gotcha_Ticket;
  titleText_->SetText(std::to_string(battle.resultWaveCnt_));
  getTickGetText_->SetText(fmt::format("{} : {}", LocalText(DataMgr::TEXT_GET_TICKET), tickets));
  gotchaCntText_->SetText(fmt::format("{} : {}", LocalText(DataMgr::TEXT_POSSIBLE_GOTCHA_CNT), draws));
  // Without matching, the rewards are plain zeros; a matched battle that earned no tickets shows
  // "+0" instead.
  if (!IsMatchedBattle()) return ShowRewards(resultCoopInfoTexts_, "0", "0");
  ShowRewards(resultCoopInfoTexts_, FormatGain(tickets), FormatGain(battle.resultGetSilver_));
}

}  // namespace Vask
