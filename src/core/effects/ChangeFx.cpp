/*
 * Loads the `.xml` files of `folder` as templates and spawns the current one at each pointer
 * press. The two buttons go through `Step`, which moves `numSpawned`; `OnFrame` and the label read
 * the same index. A folder without such files leaves `effect` empty, and both paths return before
 * indexing it.
 */
#include "core/effects/ChangeFx.h"

#include "engine/device/Assets.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"

namespace Vask {

void ChangeFx::Bind(Binder& layout) {
  layout.Field("effect_name", effect_name);
  layout.OptionalField("cam", camAnim);
  layout.Property("folder", folder);
  layout.Property("_TimeDel", _TimeDel);
  layout.Property("minY", minY);
  layout.Tap("nextEf", &ChangeFx::nextEf);
  layout.Tap("prevEf", &ChangeFx::prevEf);
}

void ChangeFx::OnStart() {
  constexpr std::string_view kExtension = ".xml";
  for (const std::string& file : Assets::Instance().List(folder)) {
    // The template is loaded by its name without the extension, `Fire.xml` as `Fire`.
    if (file.ends_with(kExtension)) effect.push_back(Template::Load(file.substr(0, file.size() - kExtension.size())));
  }
  if (!effect.empty()) effect_name->SetText(effect.front().Name());
}

void ChangeFx::OnFrame() {
  if (effect.empty() || !Input::PointerWentDown()) return;
  const Vec2 pointer = Input::PointerWorldPosition();
  Node& instance = effect[numSpawned].Instantiate(Scenes::Instance().Root());
  instance.SetWorldPosition({pointer.x, std::max(pointer.y, minY)});
  instance.DestroyAfter(_TimeDel);
}

void ChangeFx::Step(int direction) {
  if (effect.empty()) return;
  const int count = static_cast<int>(effect.size());
  // Adding `count` keeps the left side from going negative, since `%` keeps the sign: with 5
  // templates, a step back from 0 gives (0 - 1 + 5) % 5 = 4.
  numSpawned = (numSpawned + direction + count) % count;
  changeTextLabel();
}

void ChangeFx::changeTextLabel() {
  const std::string_view name = effect[numSpawned].Name();
  effect_name->SetText(name);
  if (camAnim) camAnim->SetFlag("isCamChange", name.starts_with('G'));
}

}  // namespace Vask
