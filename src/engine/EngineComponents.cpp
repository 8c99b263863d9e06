/*
 * Registers the engine's component classes under the names given here, so that they can be looked
 * up by name. Runtime calls this on the game's registry before handing it to the layouts. A new
 * engine component needs its line here, and renaming one breaks whatever refers to the old name.
 */
#include "engine/EngineComponents.h"

#include "engine/controls/Blocker.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TapGuard.h"
#include "engine/controls/TextField.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/sound/AudioSource.h"

namespace Engine {

void AddEngineComponents(ComponentRegistry& components) {
  components.Add<Image>("Image");
  // A second name for the same class: both "Image" and "Sprite" stand for Image.
  components.Add<Image>("Sprite");
  components.Add<Text>("Text");
  components.Add<Particles>("Particles");
  components.Add<Animator>("Animator");

  components.Add<Blocker>("Blocker");
  components.Add<Button>("Button");
  components.Add<Toggle>("Toggle");
  components.Add<ProgressBar>("ProgressBar");
  components.Add<Slider>("Slider");
  components.Add<TapGuard>("TapGuard");
  components.Add<TextField>("TextField");
  components.Add<ScrollView>("ScrollView");
  components.Add<RecyclingList>("RecyclingList");
  components.Add<AudioSource>("AudioSource");
}

}  // namespace Engine
