/*
 * Implements enabling, delayed calls and routines for a component. The component holds only flags
 * and a count of pending calls; the work goes to the current Engine and its scheduler, so without
 * an engine these requests do nothing. Delayed calls find their target by name through the
 * component's reflected type.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

Component::~Component() = default;

// These accessors need an attached object; activeInHierarchy below treats a missing one as
// inactive.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }
bool Component::activeInHierarchy() const { return gameObject_ && gameObject_->activeInHierarchy(); }

// runnable_ is a stored result, so it must be recomputed after any of its inputs changes.
void Component::RefreshRunnable() { runnable_ = started_ && enabled_ && IsAlive() && activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake, after Destroy or on an inactive object only the flag changes, with no callback.
  if (!IsAlive() || !awake_ || !activeInHierarchy()) {
    RefreshRunnable();
    return;
  }
  if (value && !enabledCalled_) {
    // Set before the callback, so if OnEnable disables the component again, the nested call still
    // delivers the matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
    // Start is queued only for a component that has not started; later enables skip it.
    if (!started_ && Engine::Current()) Engine::Current()->QueueStart(this);
  } else if (!value && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
  RefreshRunnable();
}

namespace {
const MethodInfo* ResolveMethod(const Component* c, std::string_view method, const char* caller) {
  const TypeInfo* type = c->typeInfo();
  const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
  if (!m)
    Debug::LogError(std::string(caller) + ": " + (type ? type->name : std::string("unregistered component")) +
                    " has no method '" + std::string(method) + "' (on " + c->name() + ")");
  return m;
}
}  // namespace

void Component::Invoke(std::string_view method, float delay) {
  Engine* e = Engine::Current();
  if (!e || !IsAlive()) return;
  if (const MethodInfo* m = ResolveMethod(this, method, "Invoke")) e->scheduler().Schedule(this, m, delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  Engine* e = Engine::Current();
  if (!e || !IsAlive()) return;
  // Invoke passes -1 for a single call, so a zero or negative rate becomes 0 here and cannot be
  // taken for one.
  if (const MethodInfo* m = ResolveMethod(this, method, "InvokeRepeating"))
    e->scheduler().Schedule(this, m, delay, repeatRate > 0 ? repeatRate : 0);
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::Current()) e->scheduler().Cancel(this, nullptr);
}

void Component::CancelInvoke(std::string_view method) {
  Engine* e = Engine::Current();
  // With nothing pending the name lookup is skipped. An unknown name is ignored without a log
  // line, unlike in Invoke.
  if (!e || pendingInvokes_ == 0) return;
  if (const TypeInfo* type = typeInfo(); type)
    if (const MethodInfo* m = type->FindMethod(method)) e->scheduler().Cancel(this, m);
}

bool Component::IsInvoking() const { return pendingInvokes_ > 0; }

bool Component::IsInvoking(std::string_view method) const {
  if (pendingInvokes_ == 0) return false;
  const TypeInfo* type = typeInfo();
  const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
  Engine* e = Engine::Current();
  return m && e && e->scheduler().IsPending(this, m);
}

// Returns an empty Coroutine when the routine cannot run; StopCoroutine ignores such a handle, so
// callers may pass it on unchecked.
Coroutine Component::StartCoroutine(Routine routine) {
  Engine* e = Engine::Current();
  if (!e || !IsAlive() || !routine.valid()) return {};
  if (!activeInHierarchy()) {
    Debug::LogWarning("StartCoroutine: " + name() + " is inactive; the routine does not run");
    return {};
  }
  return Coroutine{e->StartRoutine(this, std::move(routine))};
}

void Component::StopCoroutine(Coroutine c) {
  if (Engine* e = Engine::Current(); e && c) e->StopRoutine(this, c.id);
}

void Component::StopAllCoroutines() {
  if (Engine* e = Engine::Current()) e->StopRoutines(this);
}

}  // namespace tv
