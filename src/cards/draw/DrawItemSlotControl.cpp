/*
 * Fills one cell from an Item. The kind is settled first, with money before token and a card as
 * the rest, and the pictures and visibility follow from it. Each call sets all the views, because
 * a cell is filled again for another entry and must keep nothing of the last one.
 */
#include "cards/draw/DrawItemSlotControl.h"

#include "core/tables/GameTypes.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

// Two token types have icons of their own, and any other value is taken for a nation's token.
std::string TokenPicture(int tokenType) {
  switch (tokenType) {
    case TokenType::SuppressToken: return "Icon/Certificate";
    case TokenType::PopularToken: return "Icon/Essence";
    default: return PicturePaths::NationToken(tokenType);
  }
}

}  // namespace

// The reveal uses this too, for the skin of its box.
int FrameGradeOfGoods(bool bGold) { return bGold ? CardGrade::Legend : CardGrade::Rare; }

void DrawItemSlotControl::Bind(Binder& layout) {
  layout.Field("slotBg_", slotBg_);
  layout.Field("layoutImg_", layoutImg_);
  layout.Field("faceIcon_", faceIcon_);
  layout.Field("tokenImg_", tokenImg_);
  layout.Field("unknownIcon_", unknownIcon_);
  layout.Field("goldIcon_", goldIcon_);
  layout.Field("silverIcon_", silverIcon_);
  layout.Field("newIcon_", newIcon_);
  layout.Field("levelUpIcon_", levelUpIcon_);
  layout.Field("legendEffect_", legendEffect_);
  layout.Field("countText_", countText_);
}

void DrawItemSlotControl::SetDrawItemSlot(const Item& item) {
  const bool isMoney = item.bGold || item.bSilver;
  const bool isToken = !isMoney && item.bToken;
  const bool isCard = !isMoney && !isToken;

  // A token has bGold unset here, so it gets the same frame as silver.
  layoutImg_->SetPicture(PicturePaths::CardFrame(isCard ? item.layoutGrade : FrameGradeOfGoods(item.bGold)));
  slotBg_->SetActive(isCard);
  slotBg_->SetPicture(PicturePaths::CardBack(item.layoutGrade));
  faceIcon_->SetActive(isCard && !item.faceIconName.empty());
  faceIcon_->SetPicture(item.faceIconName);
  unknownIcon_->SetActive(isCard && item.faceIconName.empty());
  legendEffect_->SetActive(isCard && item.layoutGrade == CardGrade::Legend);
  tokenImg_->SetActive(isToken);
  tokenImg_->SetPicture(TokenPicture(item.tokenType));

  goldIcon_->SetActive(item.bGold);
  silverIcon_->SetActive(item.bSilver);
  // These two flags are not checked against the kind, so the caller must leave them unset for
  // goods. Describe does so by returning before it sets them.
  newIcon_->SetActive(item.bNewIcon);
  levelUpIcon_->SetActive(item.levelUpIcon);
  countText_->SetText(item.countText);
}

}  // namespace Vask
