/*
 * Wraps an AnimatorState as a component: parameter, state and query calls pass through State(),
 * which builds it from `controller` when that has changed. OnEnable and OnDisable register and
 * unregister with AnimSystem; each Tick scales the frame delta, advances the state and dispatches
 * the events that came due. Parameter calls, Play and CrossFade report failure through Missing(),
 * the other queries return a default.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/AnimationEventDispatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(Animator, Component) {
  t.Field("controller", &Animator::controller);
  t.Field("speed", &Animator::speed);
  t.Field("unscaledTime", &Animator::unscaledTime);
}

// Swapping the controller discards the old AnimatorState and the parameter values set on it;
// assigning the same pointer again changes nothing. Pointers returned earlier are dead after a
// swap.
AnimatorState* Animator::State() const {
  if (controller != builtFrom_) {
    builtFrom_ = controller;
    state_ = controller ? std::make_unique<AnimatorState>(controller) : nullptr;
  }
  return state_.get();
}

// Keyed by kind and name: SetBool and GetBool on one unknown name give one warning, SetTrigger on
// that name another.
void Animator::Missing(std::string_view what, std::string_view name) {
  std::string key = std::string(what) + " '" + std::string(name) + "'";
  if (!reported_.insert(key).second) return;
  const std::string source = controller ? controller->source() : std::string("no controller");
  Debug::LogWarning("Animator on '" + gameObject()->name() + "' (" + source + "): no " + key);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* s = State(); !s || !s->SetBool(name, value)) Missing("bool parameter", name);
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto* s = State(); !s || !s->SetInteger(name, value)) Missing("int parameter", name);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* s = State(); !s || !s->SetFloat(name, value)) Missing("float parameter", name);
}
void Animator::SetTrigger(std::string_view name) {
  if (auto* s = State(); !s || !s->SetTrigger(name)) Missing("trigger parameter", name);
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* s = State(); !s || !s->ResetTrigger(name)) Missing("trigger parameter", name);
}

bool Animator::GetBool(std::string_view name) {
  auto* s = State();
  // The optional tells an unknown parameter from one that is false; only the unknown one is
  // reported.
  auto v = s ? s->GetBool(name) : std::nullopt;
  if (!v) Missing("bool parameter", name);
  return v.value_or(false);
}
int Animator::GetInteger(std::string_view name) {
  auto* s = State();
  auto v = s ? s->GetInteger(name) : std::nullopt;
  if (!v) Missing("int parameter", name);
  return v.value_or(0);
}
float Animator::GetFloat(std::string_view name) {
  auto* s = State();
  auto v = s ? s->GetFloat(name) : std::nullopt;
  if (!v) Missing("float parameter", name);
  return v.value_or(0.0f);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (auto* s = State(); !s || !s->Play(stateName, layer, normalizedTime)) Missing("state", stateName);
}

void Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer) {
  if (auto* s = State(); !s || !s->CrossFade(stateName, durationSeconds, layer)) Missing("state", stateName);
}

// Const like the queries below, so it can't call Missing(); without a controller a default info
// comes back.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  auto* s = State();
  return s ? s->CurrentStateInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  auto* s = State();
  return s && s->IsInTransition(layer);
}

int Animator::layerCount() const {
  auto* s = State();
  return s ? s->layerCount() : 0;
}

AnimationPose Animator::pose(int layer) const {
  auto* s = State();
  return s ? s->Pose(layer) : AnimationPose{};
}

void Animator::Tick(float scaledDt, float unscaledDt) {
  AnimatorState* s = State();
  if (!s) return;
  // Speed 1.5 and a delta of 0.02 give 0.03. A negative or non-finite speed counts as 0, so speed
  // can stop the animation but not turn it back.
  const float dt = (unscaledTime ? unscaledDt : scaledDt) * (std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f);
  fired_.clear();
  s->Advance(dt, fired_);
  if (fired_.empty()) return;
  // Handlers may change this animator (Play, a new controller) or destroy the object; the events stay valid
  // because the controller they live in is held here until the loop ends.
  const AnimatorControllerPtr keep = builtFrom_;
  // A copy, because a handler that destroys this component takes fired_ with it.
  const std::vector<FiredAnimationEvent> fired = fired_;
  Handle<Animator> self(this);
  for (const auto& f : fired) {
    // Checked before each event, self first since gameObject() needs a live component; the
    // remaining events are dropped once either is gone.
    if (!self || !gameObject()->IsAlive()) break;
    DispatchAnimationEvent(gameObject(), *f.event, keep->source());
  }
}

void Animator::OnEnable() {
  if (auto* sys = AnimSystem::Instance()) sys->Add(this);
}

void Animator::OnDisable() {
  // Only unregisters: state_ stays, so enabling again goes on from the same state. Between engines
  // Instance() is null and there is no list to leave.
  if (auto* sys = AnimSystem::Instance()) sys->Remove(this);
}

}  // namespace tv
