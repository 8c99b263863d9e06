/*
 * Draws a general's card from its record: pictures by grade, a colour by nation, and a star row by
 * star level. `Show` sets all of these at once but leaves the brightness alone, so a user that
 * dims the card has to restore it.
 */
#include "board/UnitCard.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/records/GeneralData.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kStarsInRow = 5;

}  // namespace

void UnitCard::Bind(Binder& layout) {
  layout.Field("cardBack", cardBack);
  layout.Field("faceIcon", faceIcon);
  layout.Field("cardSlot", cardSlot);
  layout.Field("nationImg", nationImg);
  layout.Field("fullStarEdge_", fullStarEdge_);
  layout.Field("starImg", starImg);
  layout.Property("starPitch", starPitch_);
}

void UnitCard::Show(const GeneralData& unitData) {
  const GeneralEntity& general = *unitData.generalInfo;
  cardBack->SetPicture(PicturePaths::UnitBack(general.rank));
  faceIcon->SetPicture(PicturePaths::Face(general));
  cardSlot->SetPicture(PicturePaths::UnitFrame(general.rank));
  nationImg->SetColor(DataMgr::Instance().GetNationColor(general.nation));
  fullStarEdge_->SetPicture(fmt::format("Frame/FullStar{}", general.rank));
  fullStarEdge_->SetActive(unitData.unitStarLevel == GameConstants::MAX_UNIT_STAR_LEVEL);
  ShowStars(unitData.unitStarLevel);
}

// A centred row. When it would grow too long to be counted, its two end stars climb the sides, clear of the face.
void UnitCard::ShowStars(int count) {
  const bool climbs = count > kStarsInRow;
  for (int i = 0; i < GameConstants::MAX_UNIT_STAR_LEVEL; ++i) {
    constexpr float kSide = (kStarsInRow - 1) / 2.0f;
    // Columns are centred on 0: three stars stand at -1, 0 and 1. With seven they run from -3 to
    // 3; the ends are clamped to -2 and 2 and lifted one row, as those places in the row are
    // already taken.
    const float column = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    const bool onSide = climbs && (i == 0 || i == count - 1);
    starImg[i]->SetActive(i < count);
    starImg[i]->SetPosition(Vec2{std::clamp(column, -kSide, kSide), onSide ? 1 : 0} * starPitch_);
  }
}

void UnitCard::SetBrightness(float brightness) {
  // The three pictures are darkened together, while the nation colour and the stars keep theirs.
  // Alpha stays 1, so a dimmed card does not turn transparent.
  const Color tint{brightness, brightness, brightness, 1};
  faceIcon->SetColor(tint);
  cardBack->SetColor(tint);
  cardSlot->SetColor(tint);
}

}  // namespace Vask
