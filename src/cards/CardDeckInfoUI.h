#pragma once

#include <array>

#include "cards/detail/StatSheet.h"
#include "core/ui/UIBase.h"

namespace Vask {

class CardDeckBigSlotControl;
class Reply;

/// The detail of a card: its stats, a preview of how they grow, and the buttons that upgrade, awaken and use it.
class CardDeckInfoUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  /// Call it before `ShowUI`. Only an owned card has buttons.
  void SetCardDeckInfo(const CardPtr& card, bool useAllowed, bool buttonsDisabled);
  void ShowUI(bool bShow) override;
  void OnCloseButton() override;
  void OnBackButton() override;

  void OnUseButton();
  void OnAwakenButton();
  void OnEquipSlotButton(int slot);
  /// Redraws the deck page. The card shown stays selected there, so that the use button still picks it.
  void RedrawDeckPage();

  // The preview
  void UpdateStatInfo();
  void OnClassUpButton();
  void OnLevelUpButton();
  void OnMergeUpButton();
  void OnResetButton();

  // The class upgrade
  void OnUpgradeButton();
  void OnUpgradeAniSkip();
  void OnCloseUpgradeResult();

 private:
  /// Class, attack, speed and critical damage.
  using ResultColumn = std::array<Ref<Text>, 4>;

  void BindButtons(Binder& layout);
  /// Plays the tap's sound, unless an upgrade holds the screen.
  bool AcceptTap();
  void Close();
  void UpdateClassLevel();
  void UpdateUpgradeOffer();
  /// The result compares the card's own values, whatever the preview showed before the upgrade.
  static void FillResultColumn(const ResultColumn& column, int classLevel, const StatSheet& sheet);
  void NameResultRows();

  bool CanPayUpgrade();
  void OnConfirmGoShop(int choice);
  void SendUpgradeGeneral(int generalId);
  void OnUpgradeGeneral(const Reply& reply, const CardPtr& card);
  void PlayUpgradeResult(int formerClassLevel, const StatSheet& former);
  void DisableLevelUpEffect();
  void ShowLevelUpEffect();

  Ref<CardDeckBigSlotControl> cardDeckUI_;
  std::array<Ref<Image>, StatSheet::kRows> infoSlotIconImgs_;
  std::array<Ref<Text>, StatSheet::kRows> infoSlotTitleTexts_;
  std::array<Ref<Text>, StatSheet::kRows> infoSlotDescTexts_;
  Ref<Text> nationText_;
  Ref<Text> cardDeckDescText_;
  Ref<Text> cardSkillDescText_;
  Ref<Text> criticalText_;
  Ref<Text> classUpText_;
  Ref<Text> levelUpText_;
  Ref<Text> mergeUpText_;
  Ref<Text> awakenCntText_;
  Ref<Text> costText_;
  Ref<Text> getExpText_;
  Ref<Node> upgradeButton_;
  Ref<Node> useButton_;
  Ref<Node> awakenButton_;
  Ref<Node> awakenRedDot_;

  Ref<Node> levelUpAni_;  ///< the result panel, which plays whenever it is shown
  Ref<CardDeckBigSlotControl> resultCard_;
  ResultColumn upgradePrveStatText_;
  ResultColumn upgradeAfterStatText_;
  std::array<Ref<Image>, 4> upgradeResultStatImg_;  ///< the icons of the result's rows
  std::array<Ref<Text>, 5> upgradeResultStatText_;  ///< the titles of the result's rows, and of its experience
  Ref<Text> resultExpText_;

  CardPtr cardDeckInfo_;
  PreviewLevels preview_;
  int criticalDamage_ = 0;
  bool isNetworkProcess_ = false;
  bool isLevelUpEffectState_ = false;  ///< an upgrade is on its way, or its result is playing
};

}  // namespace Vask
