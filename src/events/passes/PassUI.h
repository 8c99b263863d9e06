#pragma once

#include <map>
#include <span>
#include <string_view>

#include "core/net/Request.h"
#include "core/ui/UIBase.h"
#include "events/claims/Claims.h"

namespace Vask {

/// As the server numbers them.
enum class PassTrack { Free, Royal };

/// A ladder of levels, with one reward to a level on each of two tracks: all that the season pass and the level-up
/// pass have in common.
class PassUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  /// Fetches what has been claimed, whatever the argument. The screen opens when that succeeds.
  virtual void SetEnableUI(bool bShow);
  /// Redraws it from the profile.
  void UpdateSeasonPass();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

  ClaimState StateOf(int level, PassTrack track) const;
  /// 0 for a level that the table lacks.
  virtual int RewardIdOf(int level, PassTrack track) const = 0;
  /// Asks for a reward, if it can be claimed and no claim of its level is under way.
  void SendRewardGain(int level, PassTrack track);

 protected:
  /// How the server speaks of a pass.
  struct Protocol {
    Request::Operation list;
    Request::Operation claim;
    std::string_view listKey;
    std::string_view levelKey;
    std::string_view claimedKey;
  };

  explicit PassUI(const Protocol& protocol) : protocol_(protocol) {}

  virtual int ReachedLevel() const = 0;
  /// The profile's flags, from level 1.
  virtual std::span<bool> ClaimedFlags(PassTrack track) const = 0;
  virtual void UpdateHeader() = 0;
  /// Takes in whatever else the reply to a claim says.
  virtual void ApplyClaimReply(const Reply&) {}

 private:
  int LevelCount() const { return static_cast<int>(ClaimedFlags(PassTrack::Free).size()); }
  /// The first level with something to claim, or else the one reached.
  int LevelOfInterest() const;
  void OnList(const Reply& reply);
  void OnRewardGain(const Reply& reply, int level, PassTrack track);

  Protocol protocol_;
  Ref<RecyclingList> passSlotItemControls_;
  /// By level, as a cell may come to show another while its claim is under way.
  std::map<int, bool> isNetworkProcess_;
};

}  // namespace Vask
