#pragma once

#include <array>
#include <cstdint>

#include "core/records/CardDeckInfo.h"
#include "core/tables/GameConstants.h"
#include "lobby/ClosableScreen.h"

struct GeneralAwakenInfo;

namespace Vask {

class AwakenHelpUI;
class CardDeckSmallSlotControl;
class Reply;

/// Awakens a card one step at a time, for silver and tokens.
class CardAwakenUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI(bool bShow, const CardPtr& card);
  void OnCloseButton() override;
  void OnAwakeButton();
  void OnHelpButton();

 private:
  template <class T>
  using PerStep = std::array<Ref<T>, GameConstants::MAX_AWAKEN_LEVEL>;

  void UpdateUI();
  void UpdateMaterials();
  void UpdateStepCheckImg();
  void SendAwakenGeneral(int generalId);
  void OnAwakenGeneral(const Reply& reply, const CardPtr& card);

  Ref<CardDeckSmallSlotControl> cardSlot_;
  /// Attack, skill effect, critical damage and flat attack.
  std::array<Ref<Text>, 4> buffValueTexts_;
  /// The nation's tokens, certificates, essence and silver.
  std::array<Ref<Text>, 4> awakenMaterialCntText_;
  Ref<Image> nationTokenIcon_;
  Ref<Text> currentLevelText_;
  Ref<Text> nextLevelText_;
  Ref<Text> awakenButtonText_;
  Ref<Node> currentCntSlot_;
  Ref<Node> nextCntSlot_;
  Ref<Node> maxCntSlot_;
  PerStep<Node> stepCheckIcons_;
  PerStep<Node> stepCheckAniIcons_;
  PerStep<Text> needLevelTexts_;
  Ref<Node> awakenAni_;
  Ref<AwakenHelpUI> helpUI_;

  CardPtr drawCardDeckInfo_;
  const GeneralAwakenInfo* awakenInfo_ = nullptr;  ///< the step shown
  bool isNetworkProcess_ = false;
  /// The tick of the latest step's answer, which a near server gives between two taps of one run.
  int64_t awakenedAt_ = -1;
};

}  // namespace Vask
