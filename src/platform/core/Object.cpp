/*
 * Gives each object a slot at construction and takes it back when the object is marked destroyed
 * or, failing that, destructed; freed slots are reused under a new generation.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace tv {

uint32_t ObjectRegistry::Allocate(Object* obj, uint32_t& generationOut) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].ptr = obj;
  generationOut = slots_[index].generation;
  ++live_;
  return index;
}

void ObjectRegistry::Release(uint32_t index) {
  // An empty slot is left alone: listing it as free twice would give two objects the same slot.
  if (index >= slots_.size() || !slots_[index].ptr) return;
  slots_[index].ptr = nullptr;
  // Past 4294967295 the count wraps to 0, the generation of empty handles, so it restarts at 1.
  if (++slots_[index].generation == 0) slots_[index].generation = 1;
  free_.push_back(index);
  --live_;
}

size_t ObjectRegistry::LiveCount() { return live_; }

void ObjectRegistry::Clear() {
  // Generations keep counting so handles from an earlier world never resolve again.
  free_.clear();
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].ptr) {
      slots_[i].ptr = nullptr;
      if (++slots_[i].generation == 0) slots_[i].generation = 1;
    }
    free_.push_back(i);
  }
  live_ = 0;
}

Object::Object() : instanceId_(nextInstanceId_++) { slot_ = ObjectRegistry::Allocate(this, generation_); }

Object::~Object() {
  // After MarkDestroyed the slot may already belong to another object.
  if (!destroyed_) ObjectRegistry::Release(slot_);
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  ObjectRegistry::Release(slot_);
}

void Object::Destroy(Object* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  // Without a current engine the request is dropped.
  if (auto* engine = Engine::Current()) engine->ScheduleDestroy(obj, delay);
}

}  // namespace tv
