/*
 * Keeps delayed calls in reusable slots and orders them through a heap of small keys that point at
 * those slots. Cancelling frees the slot but leaves its key in the heap, where RunDue later drops
 * it because the generation no longer matches. Each component also carries a count of its pending
 * calls, which must change together with the slots.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace tv {

uint32_t Scheduler::NewEntry() {
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    i = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  entries_[i].live = true;
  // The number moves on both use and release: a slot first used at 1 is freed at 2 and reused at
  // 3, so an old key holding 1 never matches again.
  ++entries_[i].generation;
  return i;
}

void Scheduler::FreeEntry(uint32_t i) {
  Entry& e = entries_[i];
  if (!e.live) return;
  if (Component* c = e.target.get(); c && c->pendingInvokes_ > 0) --c->pendingInvokes_;
  e.live = false;
  e.target.reset();
  ++e.generation;
  free_.push_back(i);
}

void Scheduler::Schedule(Component* target, const MethodInfo* method, double delay, double repeatRate) {
  uint32_t i = NewEntry();
  Entry& e = entries_[i];
  e.target = target;
  e.method = method;
  e.repeat = repeatRate;
  e.frame = Time::clock.frameCount;
  ++target->pendingInvokes_;
  heap_.push({Time::clock.time + (delay > 0 ? delay : 0), seq_++, i, e.generation});
}

void Scheduler::Cancel(Component* target, const MethodInfo* method) {
  // The count spares components without pending calls the scan over all slots.
  if (target->pendingInvokes_ == 0) return;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.live && e.target == target && (!method || e.method == method)) FreeEntry(i);
  }
}

bool Scheduler::IsPending(const Component* target, const MethodInfo* method) const {
  if (target->pendingInvokes_ == 0) return false;
  if (!method) return true;
  for (const Entry& e : entries_)
    if (e.live && e.method == method && e.target.get() == target) return true;
  return false;
}

void Scheduler::RunDue(double now, int frame) {
  while (!heap_.empty() && heap_.top().due <= now) {
    Key k = heap_.top();
    heap_.pop();
    Entry& e = entries_[k.entry];
    if (!e.live || e.generation != k.generation) continue;  // cancelled
    Component* target = e.target.get();
    if (!target) {
      FreeEntry(k.entry);
      continue;
    }
    if (e.frame == frame) {  // scheduled this very frame: wait for the next one
      // Held outside the heap until the loop ends; pushed back now, it would come up as due again
      // and the loop would not finish.
      deferred_.push_back(k);
      continue;
    }
    const MethodInfo* method = e.method;
    // The slot is settled before the call, so the method may cancel its own repeat or schedule
    // itself anew. The next time counts from the due time, not from `now`: due 1.0 with repeat
    // 0.5, run at 1.2, comes next at 1.5.
    if (e.repeat >= 0) {
      e.frame = frame;
      heap_.push({k.due + e.repeat, seq_++, k.entry, k.generation});
    } else {
      FreeEntry(k.entry);
    }
    // `e` must not be used from here on: the method may schedule calls and make entries_
    // reallocate.
    method->Call(target, {});
  }
  for (const Key& k : deferred_) heap_.push(k);
  deferred_.clear();
}

void Scheduler::Clear() {
  heap_ = {};
  deferred_.clear();
  for (uint32_t i = 0; i < entries_.size(); ++i) FreeEntry(i);
}

}  // namespace tv
