#pragma once

#include <cstdint>
#include <vector>

// What a draw, a purchase or a claim has brought: credited to the profile, and listed for the reveal and the grid.
namespace Vask {

class JsonObject;

/// One entry of a result list: gold, silver or a token by its flag, and otherwise cards of one general.
struct GotchaCardInfo {
  bool IsMoney() const { return bGold_ || bSilver_; }

  int generalId_ = 0;
  std::int64_t count_ = 0;
  bool bNew_ = false;  ///< the card was not owned before
  bool bGold_ = false;
  bool bSilver_ = false;
  bool bToken_ = false;
  int tokenType_ = 0;
};

using GotchaList = std::vector<GotchaCardInfo>;

/// An element of a reply's "generals".
struct CardStack {
  static CardStack Read(const JsonObject& general);

  int generalId = 0;
  int count = 0;
};

/// How much the two balances have risen; 0 for one that has not.
struct MoneyGain {
  int gold = 0;
  std::int64_t silver = 0;
};

/// Lists cards, each general once. Those of a general at the top class count in `maxCardOverCnt_g` instead, and those
/// of a general that the table lacks are dropped.
void AddGotcha(GotchaList& list, int generalId, int cardCnt);

// Both start `maxCardOverCnt_g` over, list the stacks and add them to the owned cards.
/// For a draw, which adds only what it lists and marks the new cards.
GotchaList ReceiveDrawnCards(const std::vector<CardStack>& stacks);
/// For a purchase or a mail.
GotchaList ReceiveCards(const std::vector<CardStack>& stacks);

/// Stores the server's balances, and counts what was gained for the missions.
MoneyGain ReceiveBalances(int cashGold, std::int64_t moneySilver);
/// Lists the gold, then the silver.
void AddMoneyEntries(GotchaList& list, MoneyGain gain);

}  // namespace Vask
