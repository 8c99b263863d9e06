#pragma once

#include <optional>

#include "core/records/CardDeckInfo.h"

struct GeneralAwakenInfo;

// How far a card is from its next class and its next awakening. The card must have its general's row.
namespace Vask {

struct UpgradePrice {
  int copies = 0;
  int silver = 0;
};

bool IsAtTopClass(const CardDeckInfo& card);
/// None at the top class, and for a class that the growth table lacks.
std::optional<UpgradePrice> UpgradePriceOf(const CardDeckInfo& card);
bool HasCopiesToUpgrade(const CardDeckInfo& card);

/// The step that the card would take next; at the top, the last one. Null when the table lacks it.
const GeneralAwakenInfo* NextAwakeningOf(const CardDeckInfo& card);
/// How many tokens of the card's nation the player holds.
int NationTokensFor(const CardDeckInfo& card);
/// The text that says why the player cannot take that step now, if they cannot.
std::optional<int> AwakeningRefusal(const CardDeckInfo& card, const GeneralAwakenInfo& step);

bool IsInCurrentTeam(int generalId);

}  // namespace Vask
