/*
 * Fills the large card picture from a card record and its general's table row. The row decides the
 * art, frame, emblem, name and grade, while the card itself supplies the class level and the
 * copies.
 */
#include "cards/views/CardDeckBigSlotControl.h"

#include <fmt/format.h>

#include "cards/views/CardParts.h"
#include "core/DataMgr.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void CardDeckBigSlotControl::Bind(Binder& layout) {
  layout.Field("layoutImg", layoutImg);
  layout.Field("faceIconImg", faceIconImg);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("cardDecoImg_", cardDecoImg_);
  layout.Field("haveCntBarImg", haveCntBarImg);
  layout.Field("classLevelText", classLevelText);
  layout.Field("haveCntText", haveCntText);
  layout.Field("cardDecknameText_", cardDecknameText_);
  layout.Field("categoryText_", categoryText_);
  layout.Field("yearText_", yearText_);
  layout.Field("gradeText_", gradeText_);
}

void CardDeckBigSlotControl::SetCardeckInfo(const CardDeckInfo& card) {
  if (card.generalInfo_ == nullptr) return;
  const GeneralEntity& general = *card.generalInfo_;
  faceIconImg->SetPicture(PicturePaths::CardArt(general));
  layoutImg->SetPicture(PicturePaths::CardFrame(general.rank));
  nationIcon_->SetPicture(PicturePaths::NationEmblem(general.nation));
  // The lowest grade has no crest; its picture is still set but stays hidden.
  cardDecoImg_->SetActive(general.rank > CardGrade::Normal);
  cardDecoImg_->SetPicture(PicturePaths::Crest(general.rank));

  cardDecknameText_->SetTextId(general.nameLocalId);
  classLevelText->SetText(std::to_string(card.classLevel));
  // Categories count from 1, so category 1 takes TEXT_GENERAL_STATUS_1 itself and category 3 the
  // id two further on. The status texts must keep consecutive ids.
  categoryText_->SetText(LocalText(DataMgr::TEXT_GENERAL_STATUS_1 + general.category - 1) + " " +
                         LocalText(DataMgr::TEXT_GENERAL));
  // The year is one constant for all cards and does not come from the general's row.
  yearText_->SetText(fmt::format("[{}]", DataMgr::Start_Year));
  gradeText_->SetColor(DataMgr::Instance().GetGradeColor(general.rank));
  // The rank is added as it is: rank 0 takes TEXT_NORMAL_GRADE and rank 2 the id two further on.
  gradeText_->SetTextId(DataMgr::TEXT_NORMAL_GRADE + general.rank);
  ShowCopies(card, *haveCntBarImg, *haveCntText);
}

}  // namespace Vask
