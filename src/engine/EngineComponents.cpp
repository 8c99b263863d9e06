#include "engine/EngineComponents.h"

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/motion/Particles.h"

namespace Engine {

void AddEngineComponents(ComponentRegistry& components) {
  components.Add<Image>("Image");
  components.Add<Image>("Sprite");
  components.Add<Text>("Text");
  components.Add<Particles>("Particles");
}

}  // namespace Engine
