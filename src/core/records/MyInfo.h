#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/records/CardDeckInfo.h"
#include "core/tables/GameConstants.h"
#include "core/tables/GameTypes.h"

namespace Vask {

/// One number for each slot of a deck: its general ids, unless said otherwise.
using Deck = std::array<int, GameConstants::MAX_CARD_DECK_SLOT>;

/// The player's profile. The server decides all of it: the login reply fills it and later replies overwrite it.
struct MyInfo {
  /// Null when the player does not own that general.
  CardPtr GetMyCardDeck(int id) const;
  bool IsMyCardDeck(int id) const { return GetMyCardDeck(id) != nullptr; }
  /// Adds copies of a card. True when the card is new; a general that the table lacks is not added.
  bool AddCardDeck(int id, int addCnt);
  /// Adds one copy to an owned card, or a new card without copies.
  void AddCardDeck(int id);
  Deck& CurrentDeck() { return myCardDeckSettings.at(currentCardDeckTeamIndex_); }
  const Deck& CurrentDeck() const { return myCardDeckSettings.at(currentCardDeckTeamIndex_); }

  /// Raises the tier to what the points reach; it never falls.
  void UpdateRankTier();
  static int GetEnemyRankTier(int rankPoint);
  int GetHighRankTier() const { return GetEnemyRankTier(pvpRankTierHighPoint_); }
  /// Turns experience into levels. True when at least one was gained.
  bool UpdateAccountLevel();

  /// Each does nothing when the player cannot pay.
  void SpendCash(int cash);
  void SpendMoney(int money);

  static bool IsHaveAchieve(MissionType conditionType);
  /// Forgets the account: money, cards, decks, level and claims. Tokens, stamina and the tier stay.
  void ResetMyInfo();

  std::string myNickName_;
  std::string myPlatformId_;
  int myNation_ = 0;
  int attendanceCnt_ = 0;
  int tutorialStep_ = 0;
  int accountLevel_ = 1;
  std::int64_t accountCurrentExp_ = 0;  ///< inside the present level

  // Currencies
  int cashGold_ = 0;
  std::int64_t moneySilver_ = 0;
  std::array<int, TokenType::MAX> myToken_{};
  int gotchaTicketCnt_ = 0;

  // The ladder
  int pvpRanking_ = 0;
  int pvpRankTier_ = 0;
  int pvpRankTierPoint_ = 0;
  int pvpRankTierHighPoint_ = 0;
  int pvpRankTierRecievedReward_ = 0;
  int continueWinCnt_ = 0;

  // Passes and events; the flags mark what has been claimed
  int seasonIndex_ = 1;
  int seasonPassLevel_ = 1;
  int seasonPassPoint_ = 0;       ///< inside the present level
  int seasonPassRemainTime_ = 0;  ///< seconds
  int eventTotalCashGold_ = 0;
  std::array<bool, GameConstants::MAX_SEASON_PASS_LEVEL> bReceiveSeasonPassRoyal_{};
  std::array<bool, GameConstants::MAX_SEASON_PASS_LEVEL> bReceiveSeasonPassFree_{};
  std::array<bool, GameConstants::MAX_LEVEL_PASS_LEVEL> bReceiveLevelPassRoyal_{};
  std::array<bool, GameConstants::MAX_LEVEL_PASS_LEVEL> bReceiveLevelPassFree_{};
  std::array<bool, GameConstants::MAX_CASH_EVENT_LEVEL> bReceiveCashEvent_{};

  // What has been used today
  int resetRemainingTime_ = 0;  ///< seconds until the day ends
  std::array<bool, GameConstants::MAX_DAY_SHOP_SLOT> bDayShopCompleted_{};
  int dayShopSilverResetCnt_ = 0;
  int dayShopAdResetCnt_ = 0;
  int coopCashChargeCnt_ = 0;
  int coopADChargeCnt_ = 0;
  int historyAdChargeCnt_ = 0;
  int occupyPayEnterCnt_ = 0;
  int suppressPayEnterCnt_ = 0;

  // Stamina
  int stamina_ = 0;  ///< for history stages
  int coopStamina_ = 0;
  int occupyStamina_ = 0;
  int suppressStamina_ = 0;

  // Cards
  int currentCardDeckTeamIndex_ = 0;
  std::array<Deck, GameConstants::MAX_CARD_DECK_TEAM> myCardDeckSettings{};
  std::vector<CardPtr> myHaveCardDeckList;  ///< in the order they were added

  // Stages
  std::array<int, GameConstants::MAX_HISTORY_DIFFICULTY> myStageHistoryHighStageIndex_{};
  std::map<int, int> myStageGeneralPlayCnt_;  ///< by the general that leads the stage
};

}  // namespace Vask
