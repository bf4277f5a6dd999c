#pragma once
// Delayed calls by method name: due entries run in (due time, scheduling order); a call scheduled in frame f runs
// no earlier than frame f+1; entries whose component is gone are dropped unrun.
#include <cstdint>
#include <queue>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace tv {

class Component;
struct MethodInfo;

class Scheduler {
 public:
  void Schedule(Component* target, const MethodInfo* method, double delay, double repeatRate);
  void Cancel(Component* target, const MethodInfo* method);  // method null: every call of target
  bool IsPending(const Component* target, const MethodInfo* method) const;
  /// Runs every entry due at game time `now` (called once per frame after Update).
  void RunDue(double now, int frame);
  size_t pendingCount() const { return heap_.size(); }
  void Clear();

 private:
  struct Entry {
    Handle<Component> target;
    const MethodInfo* method = nullptr;
    double repeat = -1;  // < 0: once
    int frame = 0;       // frame in which it was scheduled
    uint32_t generation = 0;
    bool live = false;
  };
  struct Key {
    double due;
    uint64_t seq;
    uint32_t entry;
    uint32_t generation;
    bool operator>(const Key& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  uint32_t NewEntry();
  void FreeEntry(uint32_t index);

  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  std::priority_queue<Key, std::vector<Key>, std::greater<Key>> heap_;
  std::vector<Key> deferred_;
  uint64_t seq_ = 0;
};

}  // namespace tv
