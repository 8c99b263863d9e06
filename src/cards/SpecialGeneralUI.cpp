/*
 * Fills a screen with one block per card grade: a heading, the attack bonus and the generals it
 * applies to. ShowUI reads a single table row, lines up its bonuses and id lists by grade, and
 * hands each list to SetGeneralSlot. Everything is written again at each opening.
 */
#include "cards/SpecialGeneralUI.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/controls/ScrollView.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kShownCategory = 0;

}  // namespace

void SpecialGeneralUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("gradeNameTexts_", gradeNameTexts_);
  layout.Field("buffValueTexts_", buffValueTexts_);
  layout.Field("normalCardSlots_", cardSlots_[CardGrade::Normal]);
  layout.Field("rareCardSlots_", cardSlots_[CardGrade::Rare]);
  layout.Field("heroCardSlots_", cardSlots_[CardGrade::Hero]);
  layout.Field("legendCardSlots_", cardSlots_[CardGrade::Legend]);
  layout.Field("scroll_", scroll_);
}

void SpecialGeneralUI::ShowUI() {
  SetOpen(true);
  // Each opening starts at the top, wherever the last one was left.
  scroll_->SetOffset(0);
  // Stands in when the table has no such row. It must outlive the loop, as the id lists below are
  // pointers into it.
  const SpecialGeneralEntity none;
  const SpecialGeneralEntity* found = DataMgr::Instance().GetSpecialGeneral(kShownCategory);
  const SpecialGeneralEntity& row = found != nullptr ? *found : none;
  // The order in both arrays must be that of CardGrade, since the loop indexes them by grade.
  const std::array bonuses{row.apNormalBuff, row.apRareBuff, row.apHeroBuff, row.apLegendBuff};
  const std::array generals{&row.normalGeneralIds, &row.rareGeneralIds, &row.heroGeneralIds, &row.legendGeneralIds};

  for (int grade = 0; grade < CardGrade::MAX; ++grade) {
    // Turns the grade round for the texts: Legend gets place 0, and each lower grade the next one.
    const int place = CardGrade::Legend - grade;
    gradeNameTexts_[place]->SetText(LocalText(DataMgr::TEXT_NORMAL_GENERAL + grade) + " " +
                                    LocalText(DataMgr::TEXT_SPECIAL_GENERAL));
    buffValueTexts_[place]->SetText(fmt::format("+{}%", bonuses[grade]));
    SetGeneralSlot(*generals[grade], grade);
  }
}

void SpecialGeneralUI::SetGeneralSlot(std::span<const int> generalIds, int grade) {
  for (size_t i = 0; i < kSlotsInGrade; ++i) {
    // Slots without an id get null and are not skipped. With 7 ids, slots 0 to 6 show generals and
    // 7 to 9 get null.
    cardSlots_[grade][i]->SetCardDeckInfo(i < generalIds.size() ? DataMgr::Instance().GetGeneral(generalIds[i])
                                                                : nullptr);
  }
}

}  // namespace Vask
