#pragma once

#include "core/Prelude.h"
#include "core/records/CardDeckInfo.h"

// What the card views of the collection have in common.
namespace Vask {

/// A general's face in the frame of their grade. Layout: Cards/CardFace.
struct CardFace {
  void Bind(Binder& layout);
  /// Null shows an empty place.
  void Show(const GeneralEntity* general, bool withCrest = true) const;

  Ref<Image> gradeBack_;
  Ref<Image> faceIconImg_;
  Ref<Image> slotLayout_;
  Ref<Image> cardDecoImg_;
};

/// Shows a card's copies against those that its next class takes. True when they are enough.
bool ShowCopies(const CardDeckInfo& card, ProgressBar& bar, Text& count);

}  // namespace Vask
