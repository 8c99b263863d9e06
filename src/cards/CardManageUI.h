#pragma once

#include <array>
#include <vector>

#include "core/records/MyInfo.h"
#include "core/ui/UIBase.h"

namespace Vask {

class CardDeckSmallSlotControl;
class Reply;
class SettingSourceSlotDragControl;

/// The deck page: the current team over the list of all cards. A card that is picked in its detail waits here, in place
/// of the list, until it is tapped or dragged into a slot of the team.
class CardManageUI : public UIBase {
 public:
  enum class SortOrder { ByClass, ByGrade, ByCopies, Count };

  void Bind(Binder& layout) override;
  void OnCreate() override;

  /// Only relabels it: the page is always there.
  void ShowUI(bool bShow) override;
  /// For whoever changes the owned cards or the team. It sorts the profile's list, and ends a pick.
  void UpdateCardDeckList();
  void UpdateTeamSlot();
  /// Pixels from the top of the list.
  void SetScrollPosition(float y);
  /// Sorts by copies, without storing that choice.
  void OnTutorialSort();

  void OnSortButton();
  void OnSelectedSlotList(int cellIndex);
  void OnCoupleButton();
  void OnCategoryGeneralButton();
  void OnCategoryArenaButton();
  void OnYearButton(int yearIndex);

  // Switching teams
  void OnSelectedCardDeckTeamSlot(int team);
  void OnLeftButtonForCardDesckTeamSlot();
  void OnRightButtonForCardDesckTeamSlot();
  /// Also takes the reply to a switch on the battle tab.
  void OnTeamChoice(const Reply& reply);

  // Editing the team
  /// Selects that general's cell again, as a redraw forgets the selection.
  void SelectCard(int generalId);
  /// Forgets the selected cell and the pick, and shows the list.
  void ClearSelection();
  /// Picks the card of the selected cell.
  void OnUseCardDeck();
  void OnSettingCardDeckSlot(int slotIndex);
  void OnCancelSettingCardDeck();

 private:
  template <class T>
  using PerSlot = std::array<Ref<T>, GameConstants::MAX_CARD_DECK_SLOT>;

  static constexpr int kNone = -1;
  static constexpr int kCardSound = 8;

  void BindButtons(Binder& layout);
  void SortBy(SortOrder order);
  void EnableButton() { disableButton_ = false; }
  void ListCards();
  void FillCell(Node& cell, int index);
  void UpdateBonuses();
  void OpenDetail(const CardPtr& card);

  void SendTeamChoice(int team);
  void ShowPick(bool show);
  void SendTeamSetting(int team, int slotIndex, const Deck& generalIds);
  void OnTeamSetting(const Reply& reply, int team, int slotIndex, int generalId);

  Ref<RecyclingList> cardDeckListContent_;
  PerSlot<CardDeckSmallSlotControl> settingCardDeckSlots_;
  PerSlot<SettingSourceSlotDragControl> settingCardDeckDragControls_;
  std::array<Ref<Button>, GameConstants::MAX_CARD_DECK_TEAM> cardDeckTeamSelectedImgs_;
  Ref<Node> selectedSettingCardDeckBg_;  ///< holds all that a pick shows
  Ref<CardDeckSmallSlotControl> selectedSettingCardDeck_;
  Ref<SettingSourceSlotDragControl> selectedSettingDragSlot_;
  Ref<Text> totalCriticalDamageText_;
  Ref<Text> coupleBuffText_;
  Ref<Text> sortText_;

  /// The cells' cards: the owned ones, then the others.
  std::vector<CardPtr> listedCards_;
  int ownedCount_ = 0;
  int currentSelectedSlotIndex_ = kNone;
  int currentSelectedCardId_ = kNone;
  SortOrder currentSortIndex_ = SortOrder::ByClass;
  bool disableButton_ = false;
  bool isNetworkProcess_ = false;
};

}  // namespace Vask
