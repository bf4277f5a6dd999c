#pragma once
// Base of every engine object, the slot table behind handles, and Handle<T>.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tv {

class Object;

/// Slot table shared by every engine object. A slot's generation is bumped the moment its object is destroyed,
/// so every handle to it reads as gone at once; the object's memory lives on until the end of the frame.
class ObjectRegistry {
 public:
  struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
  };
  static uint32_t Allocate(Object* obj, uint32_t& generationOut);
  static void Release(uint32_t index);
  static Object* Resolve(uint32_t index, uint32_t generation) {
    auto& s = slots_;
    return (index < s.size() && s[index].generation == generation) ? s[index].ptr : nullptr;
  }
  static size_t LiveCount();
  static void Clear();

 private:
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> free_;
  static inline size_t live_ = 0;
};

/// Anything the engine owns and the game refers to: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique while the object lives; never reused within a run.
  uint64_t GetInstanceID() const { return instanceId_; }
  /// False once Destroy was called (even before the end of the frame).
  bool IsAlive() const { return !destroyed_; }

  /// Destroys a game object (with its children and components) or a single component, now or after `delay`
  /// seconds of game time. Handles read as gone at once; memory is released at the end of the frame.
  static void Destroy(Object* obj, float delay = 0.f);

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 protected:
  friend class Engine;
  friend class GameObject;
  friend class Component;
  void MarkDestroyed();
  bool destroyed_ = false;

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  uint64_t instanceId_ = 0;
  static inline uint64_t nextInstanceId_ = 1;
};

/// A generation-checked reference: the only kind of reference the game keeps across frames.
/// `get()` is null once the target is destroyed. Cheap to copy (two integers).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) {  // NOLINT: implicit by design, like assigning a reference
    if (p) {
      const Object* o = p;
      index_ = o->slot();
      generation_ = o->generation();
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(index_, generation_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { index_ = 0, generation_ = 0; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never matches a live slot
};

}  // namespace tv
