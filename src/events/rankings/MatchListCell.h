#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/tables/GameConstants.h"
#include "engine/controls/RecyclingList.h"

namespace Vask {

class BattleCardSlotControl;
class JsonObject;

/// The general ids of a deck text, leaving out whatever is no number.
std::vector<int> ReadTeamDeck(const JsonObject& entry, std::string_view key);

/// A player's name over their deck. Layout: Events/TeamLine.
class TeamLine : public Component {
 public:
  void Bind(Binder& layout) override;

  /// A slot stays empty where the deck is short or names no general.
  void Show(std::string_view nickName, const std::vector<int>& deck);

 private:
  Ref<Text> nickNameText_;
  std::array<Ref<BattleCardSlotControl>, GameConstants::MAX_CARD_DECK_SLOT> cardSlots_;
};

/// A row of the rankings or the records: a box for its place or outcome, one team or two, and a box for its points.
/// Layout: Events/MatchRow.
class MatchListCell : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;

  void OnUserInfoButton();

 protected:
  /// The first three are those of a ranking's first three rows.
  enum class Metal { Gold, Silver, Bronze, Iron };

  static Metal MetalOfRow(int index);
  /// Gives the row its background, and its boxes their colour.
  void Plate(Metal metal);

  std::vector<Ref<TeamLine>> teams_;

 private:
  Ref<Image> bgImg_;
  Ref<Image> rankBoxImg_;
  Ref<Image> pointBoxImg_;
  std::vector<Ref<Image>> cardBoxImg_;
};

}  // namespace Vask
