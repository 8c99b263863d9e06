#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Node.h"

namespace Engine {

/// The depth order of a canvas unless it names another; the battlefield lies below.
inline constexpr int kCanvasOrder = 10000;

/// Holds the tree of all nodes and makes its components' callbacks, in the order in which they were created.
class Stage : public Service<Stage> {
 public:
  Stage();
  ~Stage();

  /// Above the scene's root and the nodes that outlive it.
  Node& Root() { return *root_; }

  /// The point of the world at the centre of the screen. Canvases stay where they are.
  Vec2 CameraPosition() const { return camera_; }
  void SetCameraPosition(Vec2 position) { camera_ = position; }

  void StartNewComponents();
  void RunFixedStep() { Run(steppers_, &Component::OnFixedStep); }
  void RunFrame() { Run(framers_, &Component::OnFrame); }
  void Broadcast(void (Component::*callback)());
  /// Calls `OnDestroy` for what was marked, and frees it.
  void Sweep();
  void ArrangeCanvases();
  void DestroyAll();
  /// Counts the nodes destroyed so far, by which what keeps nodes can tell that none of them has gone.
  uint64_t Destructions() const { return destructions_; }

 private:
  friend class Component;
  friend class Node;
  friend class TemplateBuilder;

  /// The components that get one of the hooks.
  struct Roster {
    Component::Hook hook;
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> joining;
  };

  void Enrol(Component& component);
  static bool IsOlder(const Ref<Component>& a, const Ref<Component>& b);
  static void SortByAge(std::vector<Ref<Component>>& components);
  static void Admit(Roster& roster);
  static void Run(Roster& roster, void (Component::*callback)());

  std::unique_ptr<Node> root_;
  Vec2 camera_{};
  uint64_t nextSerial_ = 0;
  uint64_t destructions_ = 0;
  std::vector<Ref<Component>> starting_;
  Roster steppers_{Component::kFixedStep};
  Roster framers_{Component::kFrame};
  std::vector<Ref<Node>> canvases_;
  std::vector<std::unique_ptr<Node>> deadNodes_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<Component*> leaving_;
};

}  // namespace Engine
