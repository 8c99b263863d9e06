/*
 * Opens the one shared message box in its various layouts and checks its texts, buttons, callbacks
 * and place on the lobby's stack. Show opens it and then subscribes handlers that append each
 * answer to answers_, so a test can compare the whole sequence of choices and cancels. ShowProduct
 * goes through Show with a made-up offer, and Shown sums up the product preview as a string. The
 * recording lobby stands in for the real one and notes the stack and the previewed card.
 */
#include "core/FrameTest.h"
#include "core/TableLoader.h"
#include "core/ui/PopupControlUI.h"
#include "engine/draw/Image.h"

namespace Vask {
namespace {

using testing::ElementsAre;
using enum PopupState;

class MessageBox : public Testing::FrameTest {
 protected:
  static PopupControlUI& Box() { return *PopupControlUI::Instance(); }

  void Show(PopupState state, const ShopInfo* offer = nullptr) {
    Box().ShowPopupMsg(LocalText(DataMgr::TEXT_NOTICE), LocalText(DataMgr::TEXT_SHOP_RESET_DESC), state, offer);
    // Subscribing has to follow ShowPopupMsg, because showing the box drops the handlers it had.
    // The choice is 0 for the confirm button and 1 for the ad button.
    Box().OnConfirmCallBack.Subscribe(&owner_, [this](int choice) { answers_.push_back(choice); });
    Box().OnCancelCallBack.Subscribe(&owner_, [this] { answers_.push_back(kCancelled); });
  }
  void ShowProduct(ShopProductType type, int value) {
    // The offer lives until this method returns, so whatever the box needs from it later must be
    // taken during Show.
    ShopInfo offer;
    offer.priceType = ShopPriceType::Gold;
    offer.price = 1200;
    offer.productList = {{type, value, 4}};
    Show(ShopConfirm, &offer);
  }

  /// An icon, or a card with the frame of its grade and perhaps a face.
  static std::string Shown() {
    // Exactly one of the two may show; this text matches no expected value, so the comparison
    // fails with a readable reason.
    if (IsShown("productIcon_") == IsShown("cardSlotBg_")) return "both or neither";
    if (IsShown("productIcon_")) return "icon";
    const std::string& frame = Box().GetNode().Find("cardLayoutImg_")->Get<Image>()->GetPicture();
    return "card " + frame + (IsShown("cardfaceIcon_") ? " with a face" : "");
  }

  static constexpr int kCancelled = -1;
  static constexpr int kGuanYu = 104;

  Testing::RecordingLobby lobby_;
  std::vector<int> answers_;
};

TEST_F(MessageBox, EachLayoutFitsInEveryLanguageAndOnlyTheLobbysAreStacked) {
  Data().myInfo_g.dayShopAdResetCnt_ = 2;
  Data().maintenanceTime_g = 9000;
  for (int language = 0; language < 5; ++language) {
    TableLoader::UseLanguage(static_cast<LanguageType>(language));
    for (const PopupState state :
         {Confirm, ConfirmCancel, ShopConfirm, ShopReset, TitleConfirm, TitleConfirmCancel, Maintenance}) {
      state == ShopConfirm ? ShowProduct(ShopProductType::GeneralCard, kGuanYu) : Show(state);
      TickSeconds(1);
      ExpectSoundScreen();
      Shot(fmt::format("MessageBox{}-{}", language, static_cast<int>(state)));
      // Relies on the order of PopupState, with the lobby's layouts up to ShopReset. The box is
      // not closed between layouts, so a size of 1 shows that reopening does not stack it twice,
      // and 0 that a title layout takes it off again.
      EXPECT_EQ(lobby_.stack.size(), state <= ShopReset ? 1u : 0u);
      EXPECT_EQ(CanTap("PopupControlUI::OnCancelButton"), state == ConfirmCancel || state == TitleConfirmCancel);
      EXPECT_TRUE(CanTap("PopupControlUI::OnConfirmButton"));
    }
  }
}

TEST_F(MessageBox, ShowingItAgainDropsTheHandlersAndAHandlerMayReopenIt) {
  Show(Confirm);
  Show(ConfirmCancel);
  // This handler joins the one from the second Show and reopens the box while the confirm event is
  // still being raised.
  Box().OnConfirmCallBack.Subscribe(&owner_, [this](int) { Show(Confirm); });
  Tap("PopupControlUI::OnConfirmButton");
  EXPECT_THAT(lobby_.stack, ElementsAre(&Box()));

  lobby_.stack.back()->OnBackButton();
  // A single 0 shows that the handlers of the first Show are gone; kept, they would have added
  // another. The back button counts as a cancel even in the Confirm layout, which has no cancel
  // button.
  EXPECT_THAT(answers_, ElementsAre(0, kCancelled));
  EXPECT_THAT(lobby_.stack, ElementsAre());
  EXPECT_FALSE(IsShown("PopupControlUI"));
}

TEST_F(MessageBox, ASpentResetIsRefusedWhileTheOtherStillWorks) {
  Show(ShopReset);
  EXPECT_FALSE(IsShown("remainTimeText_"));

  Data().myInfo_g.dayShopSilverResetCnt_ = 3;
  Data().myInfo_g.dayShopAdResetCnt_ = 1;
  Show(ShopReset);
  // The counts show what is left: one of two ad resets, and none of three paid ones.
  EXPECT_EQ(TextOf("adCntText_") + " " + TextOf("resetCntText_") + " " + TextOf("resetPriceText_"), "1/2 0/3 1,000");
  EXPECT_EQ(TextOf("remainTimeText_"), "Time left 14:59:59");
  Tap("PopupControlUI::OnConfirmButton");
  Tick(60);
  EXPECT_TRUE(ShowsText(LocalText(DataMgr::TEXT_NO_MORE_RESET)));
  EXPECT_EQ(TextOf("remainTimeText_"), "Time left 14:59:58");
  Tap("PopupControlUI::OnConfirmAdButton");
  // The refused tap on confirm reached no handler and left the box open, so the ad button's 1 is
  // the sole answer.
  EXPECT_THAT(answers_, ElementsAre(1));
}

TEST_F(MessageBox, MaintenanceCountsDownUnderAMessageOfAnyLength) {
  Data().maintenanceTime_g = 3725;
  std::string message;
  for (int i = 0; i < 80; ++i) message += "The servers are resting.\n";
  Box().ShowNotice(message, Maintenance);
  Tick(60);
  // 3725 seconds are 01:02:05, less the second just ticked.
  EXPECT_EQ(TextOf("maintenanceRemainTimeText_"), "Time left 01:02:04");
  EXPECT_TRUE(CanTap("PopupControlUI::OnConfirmButton"));
  Shot("MessageBoxLong");
}

TEST_F(MessageBox, PreviewsEachKindOfProduct) {
  using enum ShopProductType;
  // Each offer carries a count of 4, but the GeneralCard rows alone show it. Silver, Gold and the
  // random cards show their value, and GotchaBox shows x1 for either value. A GeneralCard of -1
  // names no general, so it has the lowest frame and no face.
  const std::tuple<ShopProductType, int, const char*, const char*> cases[] = {
      {Silver, 500, "x500", "icon"},
      {Gold, 30, "x30", "icon"},
      {GotchaBox, 2, "x1", "icon"},
      {GotchaBox, -1, "x1", "icon"},
      {GeneralCard, -1, "x4", "card Frame/Grade0"},
      {NormalRandomCard, 1, "x1", "card Frame/Grade0"},
      {HeroRandomCard, 2, "x2", "card Frame/Grade2"},
      {LegendRandomCard, 3, "x3", "card Frame/Grade3"},
      {GeneralCard, kGuanYu, "x4", "card Frame/Grade3 with a face"},
  };
  for (const auto& [type, value, count, shown] : cases) {
    ShowProduct(type, value);
    EXPECT_EQ(TextOf("countText_") + " " + TextOf("priceText_"), count + std::string(" 1,200"));
    EXPECT_EQ(Shown(), shown) << static_cast<int>(type);
    EXPECT_TRUE(IsShown("priceGoldIcon_") && !IsShown("priceSilverIcon_"));
    EXPECT_EQ(IsShown("detailButton_"), value == kGuanYu);
    ExpectSoundScreen();
    Shot(fmt::format("Product{}-{}", static_cast<int>(type), value));
  }

  // The box still shows the last row of the table, so that row must stay the one with kGuanYu,
  // which has a detail button.
  Tap("PopupControlUI::OnCardDetailButton");
  EXPECT_EQ(lobby_.previewed, nullptr) << "the card is in neither list";
  Data().myInfo_g.AddCardDeck(kGuanYu, 1);
  Tap("PopupControlUI::OnCardDetailButton");
  ASSERT_NE(lobby_.previewed, nullptr);
  // Compares pointers: the preview gets the deck's own entry, not a copy.
  EXPECT_EQ(lobby_.previewed, Data().myInfo_g.GetMyCardDeck(kGuanYu));
  EXPECT_TRUE(IsShown("PopupControlUI"));
}

}  // namespace
}  // namespace Vask
