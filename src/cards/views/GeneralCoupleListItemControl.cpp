/*
 * Fills a row of a recycling list with one bond: its texts, its generals and the colours for its
 * size. The row keeps no bond of its own but asks the `GeneralCoupleUI` above it in the node tree,
 * so it must sit below one.
 */
#include "cards/views/GeneralCoupleListItemControl.h"

#include "core/DataMgr.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

struct Look {
  const char* background;
  Color tint;
};

Look LookOf(int members) {
  switch (members) {
    case 3: return {"Cards/BondRow3", Color::FromHex(0xF9D674)};
    case 4: return {"Cards/BondRow4", Color::FromHex(0xD5E3EF)};
    case 5: return {"Cards/BondRow5", Color::FromHex(0xF3CFC5)};
    default: return {"Ui/Row", Color::FromHex(0xD9C193)};
  }
}

}  // namespace

void GeneralCoupleListItemControl::Bind(Binder& layout) {
  texts_.Bind(layout);
  layout.Field("slotBgImg_", slotBgImg_);
  layout.Field("buffSlotBgImg_", buffSlotBgImg_);
  layout.Field("cardSlots_", cardSlots_);
}

void GeneralCoupleListItemControl::ScrollCellIndex(int index) {
  const GeneralCoupleInfo* couple = GetNode().GetInParents<GeneralCoupleUI>()->CoupleAt(index);
  // The row then keeps what it showed before.
  if (couple == nullptr) return;
  texts_.Show(couple);
  for (size_t i = 0; i < cardSlots_.size(); ++i) {
    // One id is read for each card slot whatever the bond's size, so `generalIds_` needs an entry
    // for all of them.
    cardSlots_[i]->SetCardDeckInfo(DataMgr::Instance().GetGeneral(couple->generalIds_[i]));
  }
  const Look look = LookOf(couple->coupleCnt);
  slotBgImg_->SetPicture(look.background);
  for (const Ref<Image>& background : buffSlotBgImg_) background->SetColor(look.tint);
}

}  // namespace Vask
