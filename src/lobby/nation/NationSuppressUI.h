#pragma once

#include <array>

#include "lobby/nation/NationModeUI.h"

namespace Vask {

class NationSuppressStateUI;
class SpecialGeneralUI;

/// The five uprisings, each with the nation that leads the fight against it.
class NationSuppressUI : public NationModeUI {
 public:
  void Bind(Binder& layout) override;

  void UpdateSuppressSlot();
  static int GetTopKillNation(int region);

  /// The cover of a closed uprising keeps taps from its button.
  void OnStartSuppressButton(int index) { ChooseRegion(index); }
  void OnSuppressStateButton();
  void OnSpecialGeneralButton();

  Ref<NationSuppressStateUI> nationSuppressStateUI_;

 private:
  template <class T>
  using PerType = std::array<Ref<T>, SuppressRegion::MAX>;

  NationMode Mode() const override { return NationMode::Suppress(); }
  void ShowRegions() override { UpdateSuppressSlot(); }

  Ref<SpecialGeneralUI> specialGeneralUI_;
  PerType<Text> killRateTexts_;
  PerType<Image> nationFlags_;
  PerType<Node> lockSlot_;
};

}  // namespace Vask
