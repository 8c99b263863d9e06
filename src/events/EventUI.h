/*
 * Declares the event screen, whose state is its bound widgets and a timer; the figures it draws
 * live in DataMgr. Each list has a Send method, a private reply handler and an Update method, used
 * in that order. The Update methods can also be called alone to redraw from the data already held.
 */
#pragma once

#include <array>

#include "core/tables/GameConstants.h"
#include "lobby/ClosableScreen.h"
#include "lobby/SecondTimer.h"

// Declared outside Vask because the table's row types live in the global namespace.
struct BuffEventEntity;

namespace Vask {

class BattleCardSlotControl;
class CashEventSlotItemControl;
class Reply;

/// The event screen: the season's gold milestones on one tab, and the running buff event on the other.
class EventUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  using UIBase::ShowUI;
  /// Asks for both lists. The screen opens when that of the milestones arrives.
  void ShowUI();
  void UpdateUI();
  void UpdateBuffUI();

  void OnEvent1Tab();
  void OnEvent2Tab();
  void GotoShopUI();

  void SendCashEventList();
  void SendBuffEventList();

 private:
  // The values index tabImgs_ and eventSlots_, so kTabCount has to stay last to give their size.
  enum Tab : size_t { kMilestoneTab, kBuffTab, kTabCount };
  static constexpr size_t kMilestones = GameConstants::MAX_CASH_EVENT_LEVEL;
  static constexpr size_t kBuffsShown = 2;
  static constexpr size_t kGeneralsShown = 3;

  void SelectTab(Tab tab);
  void UpdateRemainTime();
  void UpdateProgress(int reachedMilestone);
  void SetScrollPos();
  void ShowBuffGenerals(const BuffEventEntity& event);
  void ShowBuffs(const BuffEventEntity& event);
  void OnCashEventList(const Reply& reply);
  void OnBuffEventList(const Reply& reply);

  std::array<Ref<Button>, kTabCount> tabImgs_;
  std::array<Ref<Node>, kTabCount> eventSlots_;

  // Milestone ids start at 1, so milestone id sits at index id - 1 here and in the slots below.
  std::array<Ref<Text>, kMilestones> goalTexts_;
  std::array<Ref<CashEventSlotItemControl>, kMilestones> cashEventSlotControls_;
  Ref<ProgressBar> cashEventProgressBar_;
  Ref<Node> currentBar_;
  Ref<Text> currentBarText_;
  Ref<ScrollView> scrollContent_;
  Ref<Text> remainText_;
  Ref<Text> progressText_;

  Ref<Text> buffEventNameText_;
  Ref<Text> buffEventDescText_;
  Ref<Node> buffSlot_;
  Ref<Node> noBuff_;
  // The four buff arrays run in parallel: one index is one row, hidden or shown through its node
  // here.
  std::array<Ref<Node>, kBuffsShown> buffRows_;
  std::array<Ref<Text>, kBuffsShown> buffNameTexts_;
  std::array<Ref<Text>, kBuffsShown> buffValueTexts_;
  std::array<Ref<Image>, kBuffsShown> buffIcons_;
  std::array<Ref<BattleCardSlotControl>, kGeneralsShown> buffCardControls_;

  SecondTimer timer_;
};

}  // namespace Vask
