#pragma once
// Step-wise routines as C++20 coroutines: `Routine Foo() { co_await WaitForSeconds(1); ... }`.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace tv {

/// Resume after `seconds` of game time (held while the time scale is 0).
struct WaitForSeconds {
  float seconds;
};
/// Resume after `seconds` of unscaled time (runs on while paused).
struct WaitForSecondsRealtime {
  float seconds;
};
/// Resume in the next frame.
struct NextFrame {};
/// Resume in the first frame in which `predicate` holds (tested once per frame).
struct WaitUntil {
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  enum class WaitKind : uint8_t { None, Frame, GameTime, Realtime, Until, Child };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    int waitFrame = 0;  // a wait set in frame f is never satisfied before f+1
    std::function<bool()> until;
    handle_type child;  // a nested routine this one awaits
    handle_type parent;

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
    /// Awaiting another routine runs it in place until it finishes.
    std::suspend_always await_transform(Routine&& nested);
  };

  Routine() = default;
  explicit Routine(handle_type h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  /// Hands the coroutine frame to the caller (the scheduler owns it from then on).
  handle_type release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  handle_type handle_;
};

/// Identifies a started routine for StopCoroutine. 0 is "none".
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace tv
