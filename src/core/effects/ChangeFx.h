#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/layout/Template.h"

namespace Vask {

/// An effect preview: it steps through the templates of a `folder` and places the chosen one wherever the pointer goes
/// down.
class ChangeFx : public Component {
 public:
  void Bind(Binder& layout) override;
  void OnStart() override;
  void OnFrame() override;

  void nextEf() { Step(1); }
  void prevEf() { Step(-1); }

 private:
  void Step(int direction);
  void changeTextLabel();

  Ref<Text> effect_name;
  Ref<Animator> camAnim;
  std::string folder = "Prefabs";
  std::vector<Template> effect;
  float _TimeDel = 2;
  float minY = -2.5f;
  int numSpawned = 0;
};

}  // namespace Vask
