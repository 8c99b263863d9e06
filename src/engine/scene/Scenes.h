#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Changes between the scenes "Scenes/<name>.xml". A change waits for the end of the tick.
class Scenes : public Service<Scenes> {
 public:
  /// Where the progress of a load stops while its activation is held back.
  static constexpr float kReadyProgress = 0.9f;

  void Load(std::string_view name);
  /// Reads the scene but keeps the present one until `AllowActivation`.
  void LoadHeldBack(std::string_view name);
  void AllowActivation();
  /// Of the load under way; 1 when there is none.
  float Progress() const;

  const std::string& CurrentName() const { return name_; }
  /// The root of the present scene; an empty one before the first.
  Node& Root();
  /// Takes a node out of its scene, so that it lasts until it is destroyed.
  static void KeepAcrossScenes(Node& node);

  /// Carries out a load that is due. True when the scene changed.
  bool Change();

 private:
  struct Pending {
    std::string name;
    bool heldBack = false;
    bool ready = false;
  };

  std::optional<Pending> pending_;
  std::string name_;
  Ref<Node> root_;
};

}  // namespace Engine
