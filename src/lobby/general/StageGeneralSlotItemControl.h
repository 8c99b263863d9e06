#pragma once

#include <vector>

#include "core/Prelude.h"

struct GeneralEntity;
struct StageGeneralEntity;

namespace Vask {

class CardDeckSmallSlotControl;

/// One general's stage in the list: the card, the grade, and how often the player has played it.
class StageGeneralSlotItemControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Drops the handlers of `CallbackSelectedSlot`. Without a stage the cell is empty and ignores taps.
  void SetStageGeneralSlot(const StageGeneralEntity* stageInfo, int selectedGeneralId);
  void OnSlotButton();

  Event<const StageGeneralEntity&> CallbackSelectedSlot;

 private:
  void ShowGeneral(const GeneralEntity& general);

  Ref<Node> details_;
  Ref<CardDeckSmallSlotControl> cardDeckControl_;
  Ref<Text> nameText_;
  Ref<Text> playCntText_;
  std::vector<Ref<Node>> starImgs_;
  Ref<Node> selectedIcon_;

  const StageGeneralEntity* stageInfo_ = nullptr;
};

}  // namespace Vask
