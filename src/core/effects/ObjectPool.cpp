/*
 * Reuses hidden instances of a template instead of creating a node for each use. Visibility is the
 * free list: `GetObject` shows what `Choose` finds, and hiding an instance frees it, with its
 * `PooledObject` marker clearing `exhausted_`. `DestroyEffect` on either effect component goes
 * through the marker back to the pool that made the instance.
 */
#include "core/effects/ObjectPool.h"

#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/scene/Stage.h"

namespace Vask {
namespace {

constexpr int kGrowthFactor = 4;

void ReturnToPool(Node& instance, bool addParent) {
  const PooledObject* marker = instance.Get<PooledObject>();
  if (marker != nullptr && marker->pool) marker->pool->ReturnObject(instance, addParent);
}

}  // namespace

void ObjectPool::Bind(Binder& layout) {
  layout.Field("prefab", prefab);
  layout.Property("initialSize", initialSize);
  if (initialSize < 0) layout.Fail("initialSize is negative");
}

void ObjectPool::Initialize() {
  while (std::ssize(instances) < initialSize) CreateInstance();
}

Node& ObjectPool::CreateInstance() {
  Node& instance = prefab.InstantiateHidden(GetNode());
  instance.Add<PooledObject>(*this);
  instances.emplace_back(&instance);
  return instance;
}

Node& ObjectPool::GetObject() {
  Node& instance = Choose();
  // `AutoKillPooled` returns an instance without reparenting it, so a free one may still hang
  // below the node that it followed. One picked while in use keeps its parent.
  if (!instance.IsActiveSelf() && instance.Parent() != &GetNode()) instance.SetParent(GetNode());
  instance.SetActive(true);
  return instance;
}

Node& ObjectPool::Choose() {
  const uint64_t destructions = Stage::Instance().Destructions();
  // The scan is skipped while nothing has been freed or destroyed since the pool was found
  // exhausted. A changed count forces it, so that the entry of a destroyed node is dropped before
  // the random pick.
  if (!exhausted_ || destructions != destructionsSeen_) {
    // One that is in use but not shown, below a hidden node, could be hidden itself without a word to the pool.
    bool allShown = true;
    for (auto entry = instances.begin(); entry != instances.end();) {
      Node* instance = *entry;
      if (instance != nullptr && !instance->IsActiveSelf()) return *instance;
      if (instance != nullptr) allShown = allShown && instance->IsActive();
      // An instance goes down with the enemy that it was following.
      entry = instance != nullptr ? entry + 1 : instances.erase(entry);
    }
    // With an `initialSize` of 10 the pool grows to 41 instances; with 0 it still creates one, so
    // the pick below has something to choose from.
    if (std::ssize(instances) <= kGrowthFactor * initialSize) return CreateInstance();
    exhausted_ = allShown;
    destructionsSeen_ = destructions;
  }
  return *instances[Random::Game().Range(0, static_cast<int>(instances.size()))];
}

void ObjectPool::ReturnObject(Node& obj, bool addParent) {
  // Comes before the check, because a destroyed instance also makes room for a new one.
  NoteFreed();
  if (obj.IsDestroyed()) return;
  obj.SetActive(false);
  if (addParent && obj.Parent() != &GetNode()) obj.SetParent(GetNode());
}

void ObjectPool::Reset() {
  for (const PooledObject* marker : GetNode().GetAllInChildren<PooledObject>()) ReturnObject(marker->GetNode(), false);
}

void EffectControl::DestroyEffect() { ReturnToPool(GetNode(), true); }

void AutoKillPooled::Bind(Binder& layout) { layout.Property("time", time); }

void AutoKillPooled::OnFrame() {
  accTime += kTickSeconds;
  if (accTime >= time) DestroyEffect();
}

void AutoKillPooled::DestroyEffect() {
  accTime = 0;
  ReturnToPool(GetNode(), false);
}

}  // namespace Vask
