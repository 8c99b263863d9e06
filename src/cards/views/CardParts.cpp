/*
 * Draws the parts that card cells share: a face with the back, frame and crest of its grade, and
 * the gauge of collected copies. Neither keeps any state beyond the controls it sets.
 */
#include "cards/views/CardParts.h"

#include <fmt/format.h>

#include "cards/CardProgress.h"
#include "core/tables/GeneralRows.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

const Color kCollecting = Color::FromHex(0x3F94E8);
const Color kEnough = Color::FromHex(0x45C46A);
const Color kComplete = Color::FromHex(0xD9A441);

}  // namespace

void CardFace::Bind(Binder& layout) {
  layout.Field("gradeBack_", gradeBack_);
  layout.Field("faceIconImg_", faceIconImg_);
  layout.Field("slotLayout_", slotLayout_);
  layout.Field("cardDecoImg_", cardDecoImg_);
}

void CardFace::Show(const GeneralEntity* general, bool withCrest) const {
  const bool filled = general != nullptr;
  gradeBack_->SetPicture(filled ? PicturePaths::CardBack(general->rank) : "Cards/EmptySlot");
  faceIconImg_->SetActive(filled);
  slotLayout_->SetActive(filled);
  cardDecoImg_->SetActive(filled && withCrest && general->rank > 0);
  // An empty place stops here, as the lines below read the general; the hidden images keep their
  // last pictures.
  if (!filled) return;
  faceIconImg_->SetPicture(PicturePaths::Face(*general));
  slotLayout_->SetPicture(PicturePaths::CardFrame(general->rank));
  cardDecoImg_->SetPicture(PicturePaths::Crest(general->rank));
}

bool ShowCopies(const CardDeckInfo& card, ProgressBar& bar, Text& count) {
  const std::optional<UpgradePrice> price = UpgradePriceOf(card);
  // Without a price there is nothing to count towards: a card at the top class gets a full bar,
  // any other its bare count over an empty one.
  if (!price) {
    count.SetText(IsAtTopClass(card) ? "MAX" : std::to_string(card.haveCnt));
    bar.SetValue(IsAtTopClass(card) ? 1 : 0);
    bar.SetFillColor(kComplete);
    return false;
  }
  const bool enough = HasCopiesToUpgrade(card);
  count.SetText(fmt::format("{}/{}", card.haveCnt, price->copies));
  // The casts keep the fraction: 5 copies of 20 fill 0.25 of the bar, where whole numbers would
  // give 0.
  bar.SetValue(enough ? 1 : static_cast<float>(card.haveCnt) / static_cast<float>(price->copies));
  bar.SetFillColor(enough ? kEnough : kCollecting);
  return enough;
}

}  // namespace Vask
