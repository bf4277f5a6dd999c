#pragma once
// Multicast events with snapshot semantics: a raise calls the subscribers present when it began, even if some are
// added or removed meanwhile. Subscriptions tied to a component detach themselves once the component is gone.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace tv {

class Subscription;

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  /// Adds a subscriber that lives while `owner` does (pass null for one that lives until removed).
  /// Returns an id for Remove.
  uint64_t Add(const Object* owner, Fn fn) {
    auto s = std::make_shared<Sub>();
    s->id = nextId_++;
    s->fn = std::move(fn);
    if (owner) {
      s->scoped = true;
      s->owner = const_cast<Object*>(owner);
    }
    subs_.push_back(std::move(s));
    return subs_.back()->id;
  }
  void Remove(uint64_t id) {
    std::erase_if(subs_, [id](const auto& s) {
      if (s->id != id) return false;
      s->removed = true;
      return true;
    });
  }
  /// Removes every subscriber owned by `owner`.
  void RemoveAll(const Object* owner) {
    Handle<Object> h(const_cast<Object*>(owner));
    std::erase_if(subs_, [&](const auto& s) {
      if (!s->scoped || !(s->owner == h)) return false;
      s->removed = true;
      return true;
    });
  }
  /// RAII subscription, detached when the returned object goes.
  [[nodiscard]] Subscription Subscribe(Fn fn);

  void Invoke(Args... args) {
    if (subs_.empty()) return;
    auto snapshot = subs_;
    bool sawDead = false;
    for (auto& s : snapshot) {
      if (s->scoped && !s->owner) {
        sawDead = true;
        continue;
      }
      s->fn(args...);
    }
    if (sawDead) std::erase_if(subs_, [](const auto& s) { return s->scoped && !s->owner; });
  }
  void operator()(Args... args) { Invoke(args...); }

  /// Live subscribers (owners that are gone don't count).
  size_t count() const {
    return std::count_if(subs_.begin(), subs_.end(), [](const auto& s) { return !s->scoped || s->owner; });
  }
  bool empty() const { return count() == 0; }
  void Clear() { subs_.clear(); }

 private:
  struct Sub {
    uint64_t id = 0;
    Fn fn;
    bool scoped = false;
    bool removed = false;
    Handle<Object> owner;
  };
  std::vector<std::shared_ptr<Sub>> subs_;
  uint64_t nextId_ = 1;
};

/// Detaches its subscriber on destruction. Move-only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> detach) : detach_(std::move(detach)) {}
  Subscription(Subscription&& o) noexcept : detach_(std::move(o.detach_)) { o.detach_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      detach_ = std::move(o.detach_);
      o.detach_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (detach_) detach_();
    detach_ = nullptr;
  }

 private:
  std::function<void()> detach_;
};

template <class... Args>
Subscription Event<Args...>::Subscribe(Fn fn) {
  uint64_t id = Add(nullptr, std::move(fn));
  return Subscription([this, id] { Remove(id); });
}

}  // namespace tv
