/*
 * Drives components through their lives: new ones wait in starting_, get OnStart, and then join a
 * roster for each per-tick hook they have. Rosters take in newcomers only at the start of a run,
 * so callbacks never change the list being walked. Destroyed nodes and components stay in memory
 * until Sweep has made their last callbacks.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Arranger.h"

namespace Engine {

Stage::Stage() : root_(std::make_unique<Node>("")) { root_->active_ = true; }

Stage::~Stage() = default;

void Stage::Enrol(Component& component) {
  if (!component.started_) {
    starting_.emplace_back(&component);
    return;
  }
  for (Roster* roster : {&steppers_, &framers_}) {
    // The enrolled_ bit keeps a component from entering the same roster twice; Admit clears it
    // when the component leaves.
    if (!component.Has(roster->hook) || (component.enrolled_ & roster->hook) != 0) continue;
    component.enrolled_ |= roster->hook;
    roster->joining.emplace_back(&component);
  }
}

void Stage::SortByAge(std::vector<Ref<Component>>& components) {
  // Empty references must go first, since IsOlder dereferences both sides.
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  std::sort(components.begin(), components.end(), IsOlder);
}

bool Stage::IsOlder(const Ref<Component>& a, const Ref<Component>& b) { return a->serial_ < b->serial_; }

void Stage::StartNewComponents() {
  while (!starting_.empty()) {
    // Taken out whole, because OnStart may add to starting_; the outer loop then starts those
    // newcomers in this same call.
    std::vector<Ref<Component>> batch = std::exchange(starting_, {});
    SortByAge(batch);
    for (Component* component : batch) {
      if (component == nullptr || !component->running_ || component->started_) continue;
      component->started_ = true;
      Enrol(*component);
      component->OnStart();
    }
  }
}

void Stage::Admit(Roster& roster) {
  // A member that stopped running is dropped and its bit cleared, so that Enrol can take it in
  // again later.
  std::erase_if(roster.members, [&](const Ref<Component>& member) {
    if (member && !member->running_) member->enrolled_ &= ~roster.hook;
    return !member || !member->running_;
  });
  if (roster.joining.empty()) return;
  SortByAge(roster.joining);
  const auto joined = roster.members.insert(roster.members.end(), roster.joining.begin(), roster.joining.end());
  // Both parts are already sorted, so merging is enough: serials 1, 4, 9 joined by 3, 7 become 1,
  // 3, 4, 7, 9.
  std::inplace_merge(roster.members.begin(), joined, roster.members.end(), IsOlder);
  roster.joining.clear();
}

void Stage::Run(Roster& roster, void (Component::*callback)()) {
  Admit(roster);
  for (Component* member : roster.members) {
    // Checked for each member in turn, as an earlier callback in this run may have stopped or
    // destroyed it.
    if (member != nullptr && member->running_) (member->*callback)();
  }
}

void Stage::Broadcast(void (Component::*callback)()) {
  // Gathered before the first callback, so that callbacks may add or remove nodes without
  // disturbing the walk through the tree.
  std::vector<Component*> everyone;
  root_->Visit([&](const Node& node) {
    for (const auto& component : node.components_) everyone.push_back(component.get());
  });
  for (Component* component : everyone) {
    if (component->running_) (component->*callback)();
  }
}

void Stage::Sweep() {
  // Nothing is freed before every `OnDestroy` has run, and those may destroy more.
  size_t nodesDone = 0;
  size_t componentsDone = 0;
  // Works in rounds: if two nodes are dead and an OnDestroy marks a third, nodesDone stands at 2
  // and the next round handles only the new one.
  while (nodesDone < deadNodes_.size() || componentsDone < deadComponents_.size()) {
    leaving_.clear();
    for (; componentsDone < deadComponents_.size(); ++componentsDone) {
      leaving_.push_back(deadComponents_[componentsDone].get());
    }
    for (; nodesDone < deadNodes_.size(); ++nodesDone) {
      deadNodes_[nodesDone]->Visit([this](const Node& node) {
        for (const auto& component : node.components_) leaving_.push_back(component.get());
      });
    }
    for (Component* component : leaving_) {
      if (component->created_) component->OnDestroy();
    }
  }
  deadComponents_.clear();
  deadNodes_.clear();
}

void Stage::ArrangeCanvases() {
  std::erase_if(canvases_, [](const Ref<Node>& canvas) { return !canvas; });
  for (const Node* canvas : canvases_) {
    if (canvas->IsActive()) Arranger::Settle(*canvas);
  }
}

void Stage::DestroyAll() {
  // An OnDestroy may add nodes under the root, so this repeats until none are left.
  do {
    root_->DestroyChildren();
    Sweep();
  } while (root_->ChildCount() > 0);
}

}  // namespace Engine
