#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/boot/AssetManager.h"
#include "core/ui/LobbyHost.h"
#include "engine/scene/Scenes.h"
#include "support/Journey.h"

namespace Testing {

/// Stands where the lobby would, and notes what the shared screens ask of it.
struct RecordingLobby : Vask::LobbyHost {
  void AddPopupUI(Vask::UIBase* screen) override { stack.push_back(screen); }
  void RemovePopupUI(Vask::UIBase* screen) override { std::erase(stack, screen); }
  void ShowCardPreview(const Vask::CardPtr& card) override { previewed = card; }
  bool IsTutorialShown() const override { return tutorialShown; }
  void AdvanceTutorial() override { ++tutorialTaps; }

  std::vector<Vask::UIBase*> stack;
  Vask::CardPtr previewed;
  bool tutorialShown = false;
  int tutorialTaps = 0;
};

/// The game with its tables loaded, in a scene that holds only the request queue, the message box and the toast.
class FrameTest : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    Vask::AssetManager::Bootstrap();
    EnterScene();
  }

  /// Changes to a new such scene, with further layout on its canvas and beside it.
  void EnterScene(std::string_view onCanvas = {}, std::string_view inWorld = {}) {
    const std::string name = fmt::format("Frame{}", ++sceneCount_);
    AddAsset("Scenes/" + name + ".xml", fmt::format(R"(
        <Scene name="{}"><VaskNetworkManager/>{}
          <Canvas name="Canvas"><Image picture="Background/Lobby" inset="0"/>{}
            <Include src="Core/PopupControlUI"/><Include src="Core/TipMsgUI"/>
          </Canvas>
        </Scene>)",
                                                    name, inWorld, onCanvas));
    Engine::Scenes::Instance().Load(name);
    Tick();
  }

  void AddAsset(std::string file, std::string bytes) { Devices().assets.Override(std::move(file), std::move(bytes)); }

  static Engine::Node& Root() { return Engine::Scenes::Instance().Root(); }
  template <class T>
  static T& The() {
    T* component = Root().GetInChildren<T>();
    if (component == nullptr) throw std::runtime_error("the scene has no such component");
    return *component;
  }
  static Vask::DataMgr& Data() { return Vask::DataMgr::Instance(); }

  Engine::Object owner_;

 private:
  int sceneCount_ = 0;
};

}  // namespace Testing
