/*
 * Draws what ranking rows and record rows have in common. ReadTeamDeck turns a deck text into ids,
 * TeamLine shows them as cards under a name, and Plate colours the row from a fixed table. Derived
 * cells fill the team lines and choose the metal each time they are given an index.
 */
#include "events/rankings/MatchListCell.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/JsonObject.h"
#include "core/ui/TipMsgUI.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

struct Plating {
  const char* background;
  Color box;
  Color cardBox;
};

// Plate indexes this by Metal, so the entries must keep the order of that enum.
constexpr std::array<Plating, 4> kPlatings{{
    {"Events/RowGold", Color::FromHex(0xba6600), Color::FromHex(0xf9bb0b)},
    {"Events/RowSilver", Color::FromHex(0x5d85a6), Color::FromHex(0xa0bad0)},
    {"Events/RowBronze", Color::FromHex(0x9c4c36), Color::FromHex(0xe97558)},
    {"Ui/Row", Color::FromHex(0x2f388f), Color::FromHex(0x5763cf)},
}};

}  // namespace

std::vector<int> ReadTeamDeck(const JsonObject& entry, std::string_view key) {
  return DataMgr::GetIntList(entry.StringOr(key));
}

void TeamLine::Bind(Binder& layout) {
  layout.Field("nickNameText_", nickNameText_);
  layout.Field("cardSlots_", cardSlots_);
}

void TeamLine::Show(std::string_view nickName, const std::vector<int>& deck) {
  nickNameText_->SetText(nickName);
  // Walks the slots and not the deck, so that a reused line also overwrites the cards of its
  // previous row. A deck of 3 ids gives null to slot 3 and those after it; ids beyond the last
  // slot are ignored.
  for (size_t slot = 0; slot < cardSlots_.size(); ++slot) {
    cardSlots_[slot]->SetCardDeckInfo(slot < deck.size() ? DataMgr::Instance().GetGeneral(deck[slot]) : nullptr);
  }
}

void MatchListCell::Bind(Binder& layout) {
  layout.Field("teams_", teams_);
  layout.Field("bgImg_", bgImg_);
  layout.Field("rankBoxImg_", rankBoxImg_);
  layout.Field("pointBoxImg_", pointBoxImg_);
  layout.Field("cardBoxImg_", cardBoxImg_);
  layout.Tap("OnUserInfoButton", &MatchListCell::OnUserInfoButton);
}

// Rows 0, 1 and 2 give Gold, Silver and Bronze. Row 7 lies beyond Iron, which is 3, and is cut
// down to it.
MatchListCell::Metal MatchListCell::MetalOfRow(int index) { return std::min(static_cast<Metal>(index), Metal::Iron); }

void MatchListCell::Plate(Metal metal) {
  const Plating& plating = kPlatings[static_cast<size_t>(metal)];
  bgImg_->SetPicture(plating.background);
  rankBoxImg_->SetColor(plating.box);
  pointBoxImg_->SetColor(plating.box);
  for (const auto& cardBox : cardBoxImg_) cardBox->SetColor(plating.cardBox);
}

void MatchListCell::OnUserInfoButton() {
  PlaySound(Sounds::kButton);
  ShowToast(DataMgr::TEXT_READY_TO_UPDATE);
}

}  // namespace Vask
