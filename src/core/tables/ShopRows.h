#pragma once

#include <string>
#include <vector>

#include "core/tables/GameTypes.h"
#include "core/tables/Row.h"

/// A bundle on offer, with a price for each language.
struct PackageProductEntity {
  int id = 0;
  int nameLocalId = 0;
  int descLocalId = 0;
  int cntDescLocalId = 0;
  int discount = 0;
  int originPriceKr = 0;
  int originPriceEn = 0;
  int originPriceJp = 0;
  int originPriceCn = 0;
  int originPriceTw = 0;

  TABLE_COLUMNS(id, nameLocalId, descLocalId, cntDescLocalId, discount, originPriceKr, originPriceEn, originPriceJp,
                originPriceCn, originPriceTw)
  Vask::RowKey Key() const { return {id}; }
};

namespace Vask {

/// One thing that a shop row gives.
struct ShopProductInfo {
  ShopProductType productType{};
  int productValue = 0;  ///< the box, the general, or the amount
  int cnt = 0;
};

/// An offer of the shop.
struct ShopInfo {
  int id = 0;
  int nameLocalId = 0;
  ShopCategory category{};
  int condition = 0;  ///< its slot within the category
  int rank = 0;       ///< a `ShopDayRank`
  ShopLimit limit{};
  int limitCnt = 0;
  int displayRate = 0;  ///< its weight in a random pick
  ShopPriceType priceType{};
  int price = 0;
  std::string imgName;
  std::string imgFaceName;
  std::vector<ShopProductInfo> productList;

  RowKey Key() const { return {id}; }
  RowKey SecondKey() const { return {static_cast<int>(category), condition}; }
};

/// What a draw box holds of one card grade.
struct GachaDropRateInfo {
  int cnt = 0;       ///< cards
  int typeCnt = 0;   ///< different generals among them
  int dropRate = 0;  ///< percent
};

/// The odds of a draw box: 1 to 5 are the shop's, 1000 + n is the ticket box of tier n.
struct GachaDropBoxInfo {
  int id = 0;
  int silver = 0;
  std::vector<GachaDropRateInfo> gachaRateList;  ///< by card grade

  RowKey Key() const { return {id}; }
};

}  // namespace Vask
