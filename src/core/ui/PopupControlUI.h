#pragma once

#include <string_view>

#include "core/ui/UIBase.h"

namespace Vask {

class ProductPreview;
struct ShopInfo;

/// The layouts of the message box. The first four stand on the lobby's screen stack.
enum class PopupState { Confirm, ConfirmCancel, ShopConfirm, ShopReset, TitleConfirm, TitleConfirmCancel, Maintenance };

/// The message box, of which a scene has one. Layout: Core/PopupControlUI.
class PopupControlUI : public UIBase, public SceneInstance<PopupControlUI> {
 public:
  /// The argument of `OnConfirmCallBack`.
  enum Choice : int { kConfirmed = 0, kConfirmedByAd = 1 };

  static constexpr int kShopResetPrice = 1000;

  /// Drops the handlers attached so far, so attach them afterwards. `shopInfo` is the product of `ShopConfirm`.
  void ShowPopupMsg(std::string_view titleText, std::string_view msgText, PopupState state,
                    const ShopInfo* shopInfo = nullptr);
  /// The same under the title "Notice".
  void ShowNotice(std::string_view msgText, PopupState state = PopupState::Confirm);

  Event<int> OnConfirmCallBack;
  /// Cancel, close and back.
  Event<> OnCancelCallBack;

  void OnConfirmButton();
  void OnConfirmAdButton();
  void OnCardDetailButton();
  void OnCancelButton();
  void OnCloseButton() override { OnCancelButton(); }
  void OnBackButton() override { OnCancelButton(); }

  void Bind(Binder& layout) override;
  void OnFixedStep() override;

 private:
  void SetMessage(std::string_view message);
  void Accept(Choice choice, int resetsLeft);
  void ShowResetPanel();
  void UpdateTime();
  void CountMaintenanceDown();

  Ref<Node> confirmState_;
  Ref<Node> confirmCancelState_;
  Ref<ProductPreview> shopConfirmState_;
  Ref<Node> shopResetState_;
  Ref<Text> titleText_;
  Ref<Text> msgText_;
  Ref<ScrollView> msgScroll_;
  Ref<Text> adCntText_;
  Ref<Text> resetPriceText_;
  Ref<Text> resetCntText_;
  Ref<Text> remainTimeText_;
  Ref<Text> maintenanceRemainTimeText_;

  PopupState state_ = PopupState::Confirm;
  bool bUpdateTime_ = false;
  float timer_ = 0;
};

}  // namespace Vask
