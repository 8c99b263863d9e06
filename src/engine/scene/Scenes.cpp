/*
 * Changes scenes in two steps: a request only records a name, and Change later reads the layout
 * and, unless held back, replaces the old root with a new one under the stage's root. A newer
 * request overwrites one that is still pending.
 */
#include "engine/scene/Scenes.h"

#include "engine/layout/Template.h"
#include "engine/scene/Stage.h"

namespace Engine {
namespace {

/// Stands beside the scene's root and holds all that outlives the scenes.
Node& KeptNodes() {
  constexpr const char* kName = "Kept";
  Node& root = Stage::Instance().Root();
  for (Node* child : root.Children()) {
    if (child->Name() == kName) return *child;
  }
  return root.AddChild(kName);
}

}  // namespace

void Scenes::Load(std::string_view name) { pending_ = Pending{.name = std::string(name)}; }

void Scenes::LoadHeldBack(std::string_view name) { pending_ = Pending{.name = std::string(name), .heldBack = true}; }

void Scenes::AllowActivation() {
  if (pending_) pending_->heldBack = false;
}

float Scenes::Progress() const {
  if (!pending_) return 1;
  return pending_->ready ? kReadyProgress : 0;
}

Node& Scenes::Root() {
  if (!root_) root_ = &Stage::Instance().Root().AddChild(name_);
  return *root_;
}

void Scenes::KeepAcrossScenes(Node& node) { node.SetParent(KeptNodes()); }

bool Scenes::Change() {
  if (!pending_) return false;
  const Template layout = Template::Load("Scenes/" + pending_->name);
  pending_->ready = true;
  if (pending_->heldBack) return false;

  name_ = pending_->name;
  // Emptied before any callback runs, so a Load made from an OnDestroy or OnCreate below stays
  // pending for the next Change.
  pending_.reset();
  Stage& stage = Stage::Instance();
  if (root_) root_->Destroy();
  // Runs the old scene's OnDestroy callbacks and frees its nodes before the new scene is built.
  stage.Sweep();
  stage.SetCameraPosition({});
  // Made hidden, so that the first `OnCreate` already finds the scene's root.
  root_ = &layout.InstantiateHidden(stage.Root());
  root_->SetActive(true);
  return true;
}

}  // namespace Engine
