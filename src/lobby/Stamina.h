#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Vask {
class Reply;
}

/// What the screens that show and refill stamina have in common.
namespace Vask::Stamina {

enum class Kind { History, Coop };
enum class Payment { Gold = 1, Ad = 2 };

int Left(Kind kind);
bool HasAdChargesLeft(Kind kind);
/// The most history stamina that the player's level allows.
int HistoryMax();
/// The gold that a co-operative battle costs without stamina. It rises with each purchase of the day.
int CoopEntryPrice();

/// "3/5"
std::string CountText(Kind kind);
/// How long it is until the refill at midnight.
std::string RefillCountdownText();

/// Asks the server for a refill; the nation modes name no kind. After a success the profile, the header and the
/// battle page are up to date and `onCharged` runs. `busy`, a flag of the callback's owner, is set until the outcome.
void SendCharge(Payment payment, std::optional<Kind> kind, Callback<> onCharged, bool* busy = nullptr);
/// Offers an advertisement for stamina that has run out, within the day's limit, and counts it for the missions.
void ChargeEmptyByAd(Kind kind, Callback<> onCharged);

/// Takes over every mode's stamina and counts from the reply of the stamina refresh.
void ApplyRefresh(const Reply& reply);

}  // namespace Vask::Stamina
