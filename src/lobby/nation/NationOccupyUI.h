#pragma once

#include <array>

#include "lobby/nation/NationModeUI.h"

namespace Vask {

class NationOccupyStateUI;

/// The map of the fourteen regions, each in the colour of the nation that holds it.
class NationOccupyUI : public NationModeUI {
 public:
  void Bind(Binder& layout) override;

  /// Gives each region to the nation with the most kills there.
  static void UpdateOccupyNation();
  /// Draws the map, with the owners as they were last given.
  void UpdateUI();
  void OnRegionButton(int index);
  void OnOccupyStateButton();

  Ref<NationOccupyStateUI> stateUI_;

 private:
  template <class T>
  using PerRegion = std::array<Ref<T>, OccupyRegion::MAX>;

  NationMode Mode() const override { return NationMode::Occupy(); }
  void ShowRegions() override;

  PerRegion<Text> regionStateTexts_;
  PerRegion<Image> nationFlagIcons_;
  PerRegion<Image> stateMapImgs_;
  PerRegion<Node> dontEnterImgs_;
  std::array<Ref<Text>, NationType::MAX> statusTexts_;
  std::array<Ref<Image>, NationType::MAX> statusColors_;
};

}  // namespace Vask
