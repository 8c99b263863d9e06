#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"
#include "core/tables/GameConstants.h"

struct GeneralEntity;
struct StageStoryEntity;

namespace Vask {

class BattleCardSlotControl;
class DeckReport;

/// The result screen of duels, co-operative waves and stages. It is filled once, and then also reports the battle's
/// kills to the missions. Its buttons are those of `BattleUI`.
class ResultUI : public Component {
 public:
  void Bind(Binder& layout) override;

  void ShowResultUI(bool bPlayerWin, bool bAccountLevelUp);

 private:
  template <class T>
  using Three = std::array<Ref<T>, 3>;

  /// Fills a row of rewards, whose middle one is always empty.
  static void ShowRewards(const Three<Text>& texts, std::string_view first, std::string_view silver);

  void BindMatch(Binder& layout);
  void BindStage(Binder& layout);

  void ShowMatch(bool duel);
  void ShowDuel(bool won);
  /// The goal of a crown earned is lit, and counted.
  void ShowCrowns(const std::array<bool, 3>& earned);
  void ShowCoop();

  void ShowStage(bool won);
  void ShowHistoryStage(bool won);
  void ShowStageReward(const StageStoryEntity& stage);
  void ShowGeneralStage(bool won);
  void ShowRecordAgainst(const GeneralEntity& leader, bool won);

  Ref<Node> resultUI_;
  Ref<Node> normalUI_;
  Ref<Node> historyUI_;

  // Duels and co-operative waves
  Ref<Node> pvpUI_;
  Ref<Node> coopUI_;
  Ref<Text> titleText_;
  Ref<Text> titleLeftText_;
  Ref<Text> titleUnitText_;
  Ref<Text> playTimeText_;
  Ref<DeckReport> topReport_;
  Ref<DeckReport> bottomReport_;
  Three<Text> resultInfoTexts_;  ///< crowns, rank points, silver
  Three<Text> resultGoalTexts_;
  Three<Text> resultPointTexts_;
  Three<Node> resultSuccessStars_;
  Three<Node> resultFailStars_;
  Three<Text> resultCoopInfoTexts_;  ///< tickets, nothing, silver
  Ref<Text> getTickGetText_;
  Ref<Text> gotchaCntText_;

  // Stages
  Ref<Text> stageTitleText_;
  Ref<DeckReport> stageReport_;
  Ref<Node> historySlot_;
  Three<Text> historyResultInfoTexts_;  ///< essence, nothing, and the reward of a first clear
  Ref<Image> historyRewardIcon_;
  std::array<Ref<BattleCardSlotControl>, GameConstants::MAX_CARD_DECK_SLOT> historyEnemyCardDeckSlots_;
  Ref<Text> historyActNameText_;
  Ref<Text> historyActDescText_;
  Ref<Text> historyStageNameText_;
  Ref<Text> historyStageDescText_;
  Ref<Button> nextStageButton_;
  Ref<Node> generalSlot_;
  Three<Text> generalResultInfoTexts_;  ///< the record's state, nothing, silver
  Ref<BattleCardSlotControl> generalEnemyCardDeckSlots_;
  Ref<Text> generalProgressText_;
  Ref<Text> generalGetTicketCntText_;
  Ref<Text> generalPlayCntText_;
  Ref<Text> generalPlayDescText_;
};

}  // namespace Vask
