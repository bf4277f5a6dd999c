/*
 * Turns each co_await in a routine into a wait condition stored in its promise, then suspends.
 * Nothing here resumes it: the Engine polls the stored condition once per frame and resumes the
 * routine when it holds.
 */
#include "platform/core/Coroutine.h"

#include "platform/core/Time.h"

namespace tv {

using Promise = Routine::promise_type;

std::suspend_always Promise::await_transform(WaitForSeconds w) {
  wait = WaitKind::GameTime;
  wakeAt = Time::clock.time + w.seconds;
  waitFrame = Time::clock.frameCount;
  return {};
}

std::suspend_always Promise::await_transform(WaitForSecondsRealtime w) {
  wait = WaitKind::Realtime;
  wakeAt = Time::clock.unscaledTime + w.seconds;
  waitFrame = Time::clock.frameCount;
  return {};
}

std::suspend_always Promise::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  waitFrame = Time::clock.frameCount;
  return {};
}

std::suspend_always Promise::await_transform(WaitUntil w) {
  wait = WaitKind::Until;
  until = std::move(w.predicate);
  waitFrame = Time::clock.frameCount;
  return {};
}

std::suspend_always Promise::await_transform(Routine&& nested) {
  wait = WaitKind::Child;
  // The nested frame now belongs to the chain, not to the `Routine` temporary, whose destructor
  // would otherwise free it.
  child = nested.release();
  if (child) child.promise().parent = handle_type::from_promise(*this);
  waitFrame = Time::clock.frameCount;
  return {};
}

}  // namespace tv
