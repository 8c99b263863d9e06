/*
 * Keeps one engine running over devices that outlive it: Restart ends the runtime and builds
 * another, while the assets added so far and the data folder stay. A layout given as text first
 * becomes an asset file, so that Template loads it by path.
 */
#include "support/EngineTest.h"

#include <fmt/format.h>

#include "app/components/Components.h"
#include "core/RunSingleton.h"
#include "engine/layout/Template.h"
#include "engine/scene/Scenes.h"

namespace Testing {
using namespace Engine;

EngineTest::EngineTest() : devices_(AssetDir(), dataDir_.Path(), kStartTime) { Restart(); }

EngineTest::~EngineTest() { Stop(); }

// The runtime ends before the singletons are reset, so that none of its ticks runs on reset state.
// In the constructor there is no runtime yet, and the first line does nothing.
void EngineTest::Stop() {
  runtime_.reset();
  Vask::ResetRunSingletons();
}

void EngineTest::Restart() {
  Stop();
  runtime_.emplace(App::GameComponents());
}

void EngineTest::AddAsset(std::string file, std::string bytes) {
  devices_.assets.Override(std::move(file), std::move(bytes));
}

Node& EngineTest::Build(std::string layout) { return Instantiate(std::move(layout), Root()); }

Node& EngineTest::BuildOnCanvas(std::string layout) {
  return Instantiate(std::move(layout), Build(R"(<Canvas name="Canvas"/>)"));
}

Node& EngineTest::Instantiate(std::string layout, Node& parent) {
  // The counter survives Restart, so each layout of a test gets its own path: "Test/Layout1", then
  // "Test/Layout2".
  const std::string path = fmt::format("Test/Layout{}", ++layoutCount_);
  AddAsset(path + ".xml", std::move(layout));
  return Template::Load(path).Instantiate(parent);
}

void EngineTest::LoadScene(std::string_view name) {
  Scenes::Instance().Load(name);
  Tick();
}

Node& EngineTest::Root() { return Scenes::Instance().Root(); }

Node& EngineTest::Find(std::string_view name) {
  Node* node = Root().Find(name);
  if (node == nullptr) throw std::runtime_error(fmt::format("there is no node named {}", name));
  return *node;
}

void EngineTest::Tick(int64_t count) {
  for (; count > 0; --count) {
    devices_.PrepareTick();
    runtime_->Tick();
  }
}

}  // namespace Testing
