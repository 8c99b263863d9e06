/*
 * Draws an offer as either an icon or a card, with a count and a price. `Show` blanks the panel
 * first, since one panel serves many offers, then sets the price and hands the first product to
 * `ShowProduct`, which picks `ShowIcon` or `ShowCard`. The remembered general's id ties the
 * picture to the detail button.
 */
#include "core/ui/ProductPreview.h"

#include "core/DataMgr.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

void ProductPreview::Bind(Binder& layout) {
  layout.Field("productIcon_", productIcon_);
  layout.Field("cardSlotBg_", cardSlotBg_);
  layout.Field("cardLayoutImg_", cardLayoutImg_);
  layout.Field("cardfaceIcon_", cardfaceIcon_);
  // Optional, as not every layout has the button; `Show` therefore tests it before use.
  layout.OptionalField("detailButton_", detailButton_);
  layout.Field("countText_", countText_);
  layout.Field("priceText_", priceText_);
  layout.Field("priceGoldIcon_", priceGoldIcon_);
  layout.Field("priceSilverIcon_", priceSilverIcon_);
}

void ProductPreview::Show(const ShopInfo* shopInfo) {
  generalCardId_.reset();
  productIcon_->SetActive(false);
  cardSlotBg_->SetActive(false);
  countText_->SetText({});

  // Without an offer the type is `Free`, which hides both currency icons.
  const ShopPriceType priceType = shopInfo != nullptr ? shopInfo->priceType : ShopPriceType::Free;
  priceGoldIcon_->SetActive(priceType == ShopPriceType::Gold);
  priceSilverIcon_->SetActive(priceType == ShopPriceType::Silver);
  priceText_->SetText(shopInfo != nullptr ? FormatAmount(shopInfo->price) : "");

  if (shopInfo != nullptr && !shopInfo->productList.empty()) ShowProduct(shopInfo->productList.front());
  // This must follow `ShowProduct`, which sets the id that decides whether the button shows.
  if (detailButton_) detailButton_->SetActive(generalCardId_.has_value());
}

void ProductPreview::ShowProduct(const ShopProductInfo& product) {
  using enum ShopProductType;
  const DataMgr& data = DataMgr::Instance();
  switch (product.productType) {
    // The meaning of `productValue` depends on the type: an amount for silver and gold, so 500
    // reads "x500", but an id for a box or a general, and a number of cards for the random ones.
    case Silver: return ShowIcon("Shop/Silver2", product.productValue);
    case Gold: return ShowIcon("Shop/Gold", product.productValue);
    case GotchaBox: {
      const CardTicketBoxEntity* box = data.GetCardTicketBoxInfoById(product.productValue);
      return ShowIcon(box != nullptr ? box->ResourceIcon : "", 1);
    }
    case GeneralCard: {
      const GeneralEntity* general = data.GetGeneral(product.productValue);
      // A general missing from the tables gets a faceless card of grade 0, and no id, so the
      // detail button stays hidden. A count of 0 is shown as "x1".
      if (general == nullptr) return ShowCard(0, {}, std::max(product.cnt, 1));
      generalCardId_ = general->id;
      return ShowCard(general->rank, PicturePaths::Face(*general), std::max(product.cnt, 1));
    }
    case NormalRandomCard:
    case RareRandomCard:
    case HeroRandomCard:
    case LegendRandomCard: {
      // The grade is the distance from `NormalRandomCard`, so the four random types must stay in a
      // row and in this order, giving 0 to 3.
      const int grade = static_cast<int>(product.productType) - static_cast<int>(NormalRandomCard);
      return ShowCard(grade, {}, product.productValue);
    }
  }
}

void ProductPreview::ShowIcon(std::string_view picture, int count) {
  productIcon_->SetActive(true);
  productIcon_->SetPicture(picture);
  countText_->SetText(fmt::format("x{}", count));
}

void ProductPreview::ShowCard(int grade, std::string_view face, int count) {
  cardSlotBg_->SetActive(true);
  cardSlotBg_->SetPicture(PicturePaths::CardBack(grade));
  cardLayoutImg_->SetPicture(PicturePaths::CardFrame(grade));
  cardfaceIcon_->SetActive(!face.empty());
  cardfaceIcon_->SetPicture(face);
  countText_->SetText(fmt::format("x{}", count));
}

}  // namespace Vask
