/*
 * Gives each Object a counter from a pool, by which a Ref can tell that its target is gone without
 * touching the target's memory.
 */
#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/Service.h"

namespace Engine {
namespace {

struct Stamps {
  // A deque, since growing at the end moves no element that objects and references point to.
  std::deque<uint32_t> all;
  std::vector<uint32_t*> unused;
};

Stamps& TheStamps() {
  static auto* stamps = new Stamps;  // never freed: a static Ref may look at its stamp while the program ends
  return *stamps;
}

uint32_t* TakeStamp() {
  Stamps& stamps = TheStamps();
  if (stamps.unused.empty()) return &stamps.all.emplace_back(0);
  uint32_t* stamp = stamps.unused.back();
  stamps.unused.pop_back();
  return stamp;
}

}  // namespace

Object::Object() : stamp_(TakeStamp()), birth_(*stamp_) {}

// An object born at 0 leaves 2, where the counter's next owner starts: an old Ref then finds a
// difference above 1 and throws.
Object::~Object() {
  *stamp_ = birth_ + 2;
  TheStamps().unused.push_back(stamp_);
}

void FailOnDeadRef() { throw std::logic_error("a reference was used that is empty or whose target is gone"); }

void FailWithoutRuntime() { throw std::logic_error("the engine is not running"); }

}  // namespace Engine
