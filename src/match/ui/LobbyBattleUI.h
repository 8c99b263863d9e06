#pragma once

#include <array>

#include "core/tables/GameConstants.h"
#include "core/ui/UIBase.h"
#include "lobby/SecondTimer.h"
#include "lobby/Stamina.h"

namespace Vask {

class BattleCardSlotControl;
class BattleModeUI;
class EventUI;
class HistoryModeSelectUI;
class LevelUpPassUI;
class RankTierUI;
class RankingUI;
class Reply;
class SeasonPassUI;

/// The lobby's home page: the deck, the tier, the passes, the stamina and the ways into battle. Whoever changes what
/// it shows calls the update of that area.
class LobbyBattleUI : public UIBase {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  /// Redraws everything.
  void ShowUI(bool bShow) override;
  void UpdateCardDeck();
  void UpdateRankTierInfo();
  void UpdateSeansonPassInfo();
  void UpdateGotchaTicketInfo();
  void UpdateCoopStamina() { coopStamina_.Update(); }
  void UpdateHistoryStamina() { historyStamina_.Update(); }

  void OnPvpButton();
  void OnCoopButton();
  void OnHistoryButton();
  void OnEventUIButton();
  void OnSeasonPassButton();
  void OnLevelPassButton();
  void OnRankTierButton();
  void OnRankUIButton();
  void OnGotchaTicketButton();
  void OnCardDeckSlot(int position);
  void OnSelectedCardDeckTeamSlot(int team);
  void OnCoopChargeButton() { ChargeByAd(Stamina::Kind::Coop); }
  void OnHistoryChargeButton() { ChargeByAd(Stamina::Kind::History); }

  Ref<BattleModeUI> battleModeUI_;
  Ref<HistoryModeSelectUI> modeUI_;
  Ref<SeasonPassUI> seasonPassUI_;
  Ref<LevelUpPassUI> levelPassUI_;
  Ref<RankTierUI> rankTierUI_;
  Ref<RankingUI> rankingUI_;
  Ref<EventUI> eventUI_;
  Ref<Node> rankRedDot_;

 private:
  /// A mode's stamina, or once that has run out the time until its refill and the offer of an advertisement.
  struct StaminaGauge {
    void Bind(Binder& layout, const std::string& mode);
    void Update();
    void UpdateTime();

    Stamina::Kind kind;
    Ref<Text> countText;
    Ref<Text> timeText;
    Ref<Node> emptyIcon;
    bool isEmpty = false;
  };

  void BindButtons(Binder& layout);
  void OnTeamChoice(const Reply& reply);
  void ChargeByAd(Stamina::Kind kind);
  void EnableButton() { bDisableButton_ = false; }

  std::array<Ref<BattleCardSlotControl>, GameConstants::MAX_CARD_DECK_SLOT> settingCardDeckSlots_;
  std::array<Ref<Button>, GameConstants::MAX_CARD_DECK_TEAM> cardDeckTeamButtonImgs_;
  Ref<Image> rankTierIcon_;
  Ref<Text> rankPointText_;
  Ref<Text> seasonText_;
  Ref<Text> seasonNameText_;
  Ref<Text> seasonLevelText_;
  Ref<Text> seasonPointText_;
  Ref<ProgressBar> seasonPointBar_;
  Ref<Text> levelPassLevelText_;
  Ref<Text> ticketCntText_;
  Ref<ProgressBar> ticketBar_;
  Ref<Node> ticketRedDot_;
  StaminaGauge coopStamina_{Stamina::Kind::Coop};
  StaminaGauge historyStamina_{Stamina::Kind::History};

  SecondTimer timer_;
  bool isNetworkProcess_ = false;  ///< a deck has been asked for
  bool bDisableButton_ = false;    ///< the charge buttons are locked
};

}  // namespace Vask
