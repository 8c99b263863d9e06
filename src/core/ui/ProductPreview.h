#pragma once

#include <optional>

#include "core/Prelude.h"

namespace Vask {

struct ShopInfo;
struct ShopProductInfo;

/// An offer's first product and its price, in the shop and in the message box that asks before a purchase.
class ProductPreview : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Blank without an offer.
  void Show(const ShopInfo* shopInfo);
  /// The general whose card is shown, if one is.
  std::optional<int> GeneralCardId() const { return generalCardId_; }

 private:
  void ShowProduct(const ShopProductInfo& product);
  void ShowIcon(std::string_view picture, int count);
  /// Without a face the card is a random one, or one of a general that the tables lack.
  void ShowCard(int grade, std::string_view face, int count);

  Ref<Image> productIcon_;
  Ref<Image> cardSlotBg_;
  Ref<Image> cardLayoutImg_;
  Ref<Image> cardfaceIcon_;
  Ref<Node> detailButton_;
  Ref<Text> countText_;
  Ref<Text> priceText_;
  Ref<Node> priceGoldIcon_;
  Ref<Node> priceSilverIcon_;
  std::optional<int> generalCardId_;
};

}  // namespace Vask
