/*
 * Adds the card and shop classes to the registry that the lists share. Classes from the cards
 * folder and from its draw, shop and views folders all sit in one list. The calls name their types
 * with the namespace in full, where some other lists open Vask inside the function; both ways make
 * the same kind of entry.
 */
#include "app/components/Components.h"
#include "cards/CardAwakenUI.h"
#include "cards/CardDeckInfoUI.h"
#include "cards/CardManageUI.h"
#include "cards/GeneralCoupleUI.h"
#include "cards/SpecialGeneralUI.h"
#include "cards/draw/CardDrawConfirmUI.h"
#include "cards/draw/CardDrawResultUI.h"
#include "cards/draw/DrawItemSlotControl.h"
#include "cards/draw/FreeGachaDropRateUI.h"
#include "cards/draw/FreeGachaUI.h"
#include "cards/draw/GachaDropRateUI.h"
#include "cards/draw/ShopGotchaBoxUI.h"
#include "cards/shop/Prices.h"
#include "cards/shop/ShopDayProductSlotControl.h"
#include "cards/shop/ShopUI.h"
#include "cards/views/CardDeckBigSlotControl.h"
#include "cards/views/CardDeckListItemSlotControl.h"
#include "cards/views/CardDeckSmallSlotControl.h"
#include "cards/views/GeneralCoupleListItemControl.h"
#include "cards/views/SettingSourceSlotDragControl.h"

namespace App {

// The entries follow neither the alphabet nor the order of the includes, so search the whole list
// before adding a class, lest it be registered twice.
void AddCardsComponents(Engine::ComponentRegistry& components) {
  components.Add<Vask::CardAwakenUI>("CardAwakenUI");
  components.Add<Vask::CardDeckInfoUI>("CardDeckInfoUI");
  components.Add<Vask::CardManageUI>("CardManageUI");
  components.Add<Vask::CardDeckBigSlotControl>("CardDeckBigSlotControl");
  components.Add<Vask::CardDeckListItemSlotControl>("CardDeckListItemSlotControl");
  components.Add<Vask::CardDeckSmallSlotControl>("CardDeckSmallSlotControl");
  components.Add<Vask::GeneralCoupleListItemControl>("GeneralCoupleListItemControl");
  components.Add<Vask::SettingSourceSlotDragControl>("SettingSourceSlotDragControl");
  components.Add<Vask::SpecialGeneralUI>("SpecialGeneralUI");
  components.Add<Vask::FreeGachaDropRateUI>("FreeGachaDropRateUI");
  components.Add<Vask::FreeGachaUI>("FreeGachaUI");
  components.Add<Vask::CardDrawResultUI>("CardDrawResultUI");
  components.Add<Vask::CardDrawConfirmUI>("CardDrawConfirmUI");
  components.Add<Vask::GachaDropRateUI>("GachaDropRateUI");
  components.Add<Vask::GeneralCoupleUI>("GeneralCoupleUI");
  components.Add<Vask::ShopUI>("ShopUI");
  components.Add<Vask::ShopDayProductSlotControl>("ShopDayProductSlotControl");
  components.Add<Vask::ShopGotchaBoxUI>("ShopGotchaBoxUI");
  // A layout has to ask for PriceTag, the name of the class, and not for Prices, the name of the
  // header.
  components.Add<Vask::PriceTag>("PriceTag");
  components.Add<Vask::DrawItemSlotControl>("DrawItemSlotControl");
  // This slot and the free one below it have no header of their own name above, unlike the two
  // drop rate screens.
  components.Add<Vask::GachaDropRateSlotItem>("GachaDropRateSlotItem");
  components.Add<Vask::FreeGachaDropRateSlotItem>("FreeGachaDropRateSlotItem");
}

}  // namespace App
