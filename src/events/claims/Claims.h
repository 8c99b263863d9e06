#pragma once

#include <cstdint>

// What the screens of rewards and rankings have in common.
namespace Vask {

class Reply;
class Request;

enum class ClaimState { Claimable = 1, Claimed = 2, Locked = 3 };

constexpr ClaimState ClaimStateOf(bool reached, bool claimed) {
  if (!reached) return ClaimState::Locked;
  return claimed ? ClaimState::Claimed : ClaimState::Claimable;
}

/// The result with which the server plainly says no.
inline constexpr int kRefused = 1;

/// Passes a refusal on to the handler, and silences the other codes that are not shared.
Request& HeedingRefusal(Request& request);
/// Whether a reply is a success. A refusal is reported to the player.
bool Accept(const Reply& reply);

/// Tells the player that a claimed reward is waiting in the mail box.
void AnnounceRewardMail();

/// How full a bar is. With nothing to fill, it is full.
constexpr float ShareOf(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

}  // namespace Vask
