/*
 * Hands out pooled effect nodes by index or by id. Fixed pools come from the layout and are filled
 * in `OnCreate`; `OnStart` then adds pools from the effect table, so `GetEffect` finds nothing
 * before that. The getters answer an unknown index or id with null, which callers must check.
 */
#include "core/effects/FxPool.h"

#include <span>

#include "core/EffectMgr.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

// Numbers of one crowd stay apart and the newest lies on top, so that each can be read.
constexpr int kFirstDamageNumberOrder = 7000;
constexpr int kDamageNumberOrders = 1000;

Node* TakeFrom(std::span<const Ref<ObjectPool>> pools, int index) {
  return index >= 0 && index < std::ssize(pools) ? &pools[index]->GetObject() : nullptr;
}

}  // namespace

void FxPool::Bind(Binder& layout) {
  layout.Field("damageNumberEffectPool", damageNumberEffectPool);
  layout.Field("bulletImpactBlueEffectPool", bulletImpactEffectList_[0]);
  layout.Field("bulletImpactGrayEffectPool", bulletImpactEffectList_[1]);
  layout.Field("bulletImpactGreenEffectPool", bulletImpactEffectList_[2]);
  layout.Field("bulletImpactRedEffectPool", bulletImpactEffectList_[3]);
  layout.Field("bulletImpactYellowEffectPool", bulletImpactEffectList_[4]);
  layout.Field("dieEffectPool", dieEffectPool);
  layout.Field("trapDamageEffectPool", trapDamageEffectPool);
  layout.Field("battleEffectPool", spineEffectList_[0]);
  layout.Field("randomBossEffectPool", spineEffectList_[1]);
}

void FxPool::OnCreate() {
  for (ObjectPool* pool : GetNode().GetAllInChildren<ObjectPool>()) pool->Initialize();
}

void FxPool::LoadEffect() {
  for (const EffectInfo& row : EffectMgr::Instance().g_effectTable) {
    // The first row that gets a pool for an id wins; a second pool would replace it in the map and
    // leave it unused below this node.
    if (row.type_ != EffectInfo::kPooledParticleType || particleEffectList_.contains(row.id_)) continue;
    if (const Template layout = Template::Find(row.resourceName_)) {
      ObjectPool& pool = layout.Instantiate<ObjectPool>(GetNode());
      pool.Initialize();
      particleEffectList_[row.id_] = &pool;
    }
  }
}

Node* FxPool::GetEffect(int id) {
  // Looked up with `find`, since `[]` would add an empty reference for an unknown id.
  const auto found = particleEffectList_.find(id);
  return found == particleEffectList_.end() ? nullptr : &found->second->GetObject();
}

Node* FxPool::GetBulletImpactEffect(int index) { return TakeFrom(bulletImpactEffectList_, index); }

Node* FxPool::GetSpineEffect(int index) { return TakeFrom(spineEffectList_, index); }

int FxPool::NextDamageNumberOrder() {
  // The count wraps: the first number gets 7001, the 999th 7999 and the 1000th 7000.
  damageNumbersShown_ = (damageNumbersShown_ + 1) % kDamageNumberOrders;
  return kFirstDamageNumberOrder + damageNumbersShown_;
}

}  // namespace Vask
