/*
 * Lists the odds of boxes in a popup. ShowUI refills the list, each cell receives its index
 * through SetSlot, and the subclass turns that into a box id, a name and a sprite for ShowBox.
 * ShowBox looks the box up and writes one line for each grade, even where data is missing, so that
 * a reused cell does not show the last box's numbers.
 */
#include "cards/draw/DropRateViews.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

std::string CountText(const GachaDropRateInfo& line) {
  // A cnt of 20 with a typeCnt of 3 reads "20(3)", and with a typeCnt of 0 just "20".
  return line.typeCnt > 0 ? fmt::format("{}({})", line.cnt, line.typeCnt) : std::to_string(line.cnt);
}

}  // namespace

void DropRateUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("slotList_", slotList_);
  layout.Property("slotCount", slotCount_);
}

void DropRateUI::ShowUI() {
  SetOpen(true);
  // The count comes from the layout and has to fit the range of boxes that the subclass derives
  // from the index.
  slotList_->Refill(slotCount_);
}

void DropRateSlotItem::Bind(Binder& layout) {
  layout.Field("gachaBoxImg_", gachaBoxImg_);
  layout.Property("gachaBoxSprites", gachaBoxSprites_);
  layout.Field("boxNameText_", boxNameText_);
  layout.Field("silverText_", silverText_);
  layout.Field("gradeTexts_", gradeTexts_);
  layout.Field("cntTexts_", cntTexts_);
  layout.Field("ratesTexts_", ratesTexts_);
}

void DropRateSlotItem::ShowBox(int boxId, int nameTextId, int spriteIndex) {
  gachaBoxImg_->SetPicture(spriteIndex < std::ssize(gachaBoxSprites_) ? gachaBoxSprites_[spriteIndex] : "");
  boxNameText_->SetTextId(nameTextId);

  const GachaDropBoxInfo* box = DataMgr::Instance().GetGachaDropBoxInfo(boxId);
  // What the box holds besides its cards, told apart from the price that the shop shows in the same coin.
  silverText_->SetText(box != nullptr ? "+" + FormatAmount(box->silver) : "");
  for (int grade = 0; grade < CardGrade::MAX; ++grade) {
    // A box may list fewer grades than there are, and the rest get a null line.
    ShowLine(grade, box != nullptr && grade < std::ssize(box->gachaRateList) ? &box->gachaRateList[grade] : nullptr);
  }
}

// A null line still shows the grade's name, but no count or rate.
void DropRateSlotItem::ShowLine(int grade, const GachaDropRateInfo* line) {
  gradeTexts_[grade]->SetTextId(DataMgr::TEXT_NORMAL_GRADE + grade);
  cntTexts_[grade]->SetText(line != nullptr ? CountText(*line) : "");
  ratesTexts_[grade]->SetText(line != nullptr ? fmt::format("{}%", line->dropRate) : "");
  for (const Ref<Text>& text : {gradeTexts_[grade], cntTexts_[grade], ratesTexts_[grade]}) {
    text->SetColor(DataMgr::Instance().GetGradeColor(grade));
  }
}

}  // namespace Vask
