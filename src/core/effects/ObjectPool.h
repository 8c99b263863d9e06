#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/layout/Template.h"

namespace Vask {

/// Ready instances of one template: in use while shown, free while hidden. Attributes: `prefab`, `initialSize`.
class ObjectPool : public Component {
 public:
  void Bind(Binder& layout) override;

  /// Fills the pool up to `initialSize`.
  void Initialize();
  /// The first free instance, else a new one, else, at 4 x `initialSize` + 1, a random one that is in use.
  Node& GetObject();
  /// `addParent` takes it back from the node that it was made to follow.
  void ReturnObject(Node& obj, bool addParent);
  /// Returns every instance below the pool.
  void Reset();
  /// One of its instances may have come free.
  void NoteFreed() { exhausted_ = false; }

 private:
  Node& CreateInstance();
  Node& Choose();

  Template prefab;
  int initialSize = 0;
  std::vector<Ref<Node>> instances;
  /// All instances are in use and shown, and it may grow no further, so that it need not look for a free one while
  /// none is hidden or destroyed. A crowded battle asks the full pool of damage numbers for one a hundred times a tick.
  bool exhausted_ = false;
  /// The stage's count of destroyed nodes when it found itself exhausted.
  uint64_t destructionsSeen_ = 0;
};

/// Marks an instance with the pool that made it, and tells the pool when the instance stops being shown.
class PooledObject : public Component {
 public:
  explicit PooledObject(ObjectPool& owner) : pool(&owner) {}
  void OnDisable() override {
    if (ObjectPool* owner = pool) owner->NoteFreed();
  }

  Ref<ObjectPool> pool;
};

/// On a pooled effect that its user ends.
class EffectControl : public Component {
 public:
  void DestroyEffect();
};

/// On a pooled effect that ends by itself, `time` seconds after it was shown.
class AutoKillPooled : public Component {
 public:
  void DestroyEffect();

  void Bind(Binder& layout) override;
  void OnEnable() override { accTime = 0; }
  void OnFrame() override;

 private:
  float time = 2;
  float accTime = 0;
};

}  // namespace Vask
