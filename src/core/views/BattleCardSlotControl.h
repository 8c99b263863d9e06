#pragma once

#include "core/Prelude.h"
#include "core/records/CardDeckInfo.h"

namespace Vask {

struct GeneralData;

/// A general's card, as the battle's deck, the result screens and the lobby's lists show it. It takes no taps: put it
/// inside a `Button`. Layout: Core/CardSlot.
class BattleCardSlotControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// A card in a battle: with its level, star total and price for `bBattleUI`, without its crest for either flag.
  void SetCardeckInfo(const GeneralData& cardDeck, bool bBattleUI, bool bResultUI);
  /// An owned card, with its class and awakening. Null changes nothing.
  void SetCardeckInfo(const CardPtr& cardDeck);
  /// Just the general. Null hides the slot.
  void SetCardDeckInfo(const GeneralEntity* generalInfo);
  /// The same, leaving the play type and the levels as the layout has them.
  void SetEventCardDeckInfo(const GeneralEntity* generalInfo);

  void UpdateTotalUnit(int totalUnitCnt);
  /// After an in-battle level-up.
  void UpdatedCardDeck(const GeneralData& cardDeck);
  /// The price stays hidden at the highest level.
  void ShowSpUI(bool bShow);

  const GeneralEntity* generalInfo_ = nullptr;
  CardPtr cardDeckInfo_;  ///< the owned card last shown

 private:
  void ShowGeneral(const GeneralEntity& general);
  void ShowPlayType();
  void ShowClassLevel(int classLevel);
  void ShowBattleBadges(bool show);

  Ref<Image> slotImg;
  Ref<Image> faceIcon;
  Ref<Image> nationIcon;
  Ref<Image> playTypeIcon_;
  Ref<Image> decoImg_;
  Ref<Text> levelText;
  Ref<Text> classLevelText_;
  Ref<Text> totalUnitText;
  Ref<Text> spCostText;
  Ref<Text> nameText_;
  Ref<Text> awakenText_;
  Ref<Node> cardCntUI_;
  Ref<Node> spUI_;
  Ref<Node> classBg_;
  Ref<Node> awakenSlot_;

  bool bBattleUI_ = false;
  bool atHighestLevel_ = false;
};

/// What an in-battle level reads as: the levels 1 to 5 show 0, 1, 2, 3 and 5.
int InGameLevelLabel(int unitInGameLevel);

}  // namespace Vask
