/*
 * Wraps a clip player as a component: calls by clip name pass through Player(), which builds the
 * player for the set in `clips`. OnEnable registers with AnimSystem and may start the current
 * clip; Tick then advances it and dispatches the events that came due. Calls that change something
 * report failure through Missing(), while queries quietly return a default.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/AnimSystem.h"
#include "platform/anim/AnimationEventDispatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(Animation, Component) {
  t.Field("clips", &Animation::clips);
  t.Field("playAutomatically", &Animation::playAutomatically);
}

// Compares the set with the one last built from, so assigning `clips` takes effect at the next
// call that comes here. The old player goes, with its times, speeds and wrap modes; don't keep the
// returned pointer across code that may change `clips`.
AnimationClipPlayer* Animation::Player() const {
  if (clips != builtFrom_) {
    builtFrom_ = clips;
    player_ = clips ? std::make_unique<AnimationClipPlayer>(clips) : nullptr;
  }
  return player_.get();
}

// Warns once per name for this component's lifetime; reported_ is not cleared when `clips`
// changes.
void Animation::Missing(std::string_view name) {
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  reported_.emplace_back(name);
  const std::string source = clips ? clips->source() : std::string("no clips");
  Debug::LogWarning("Animation on '" + gameObject()->name() + "' (" + source + "): no clip '" + std::string(name) +
                    "'");
}

bool Animation::Play(std::string_view name) {
  auto* p = Player();
  if (p && p->Play(name)) return true;
  Missing(name);
  return false;
}

bool Animation::Play() {
  auto* p = Player();
  return p && p->Play();
}

void Animation::Stop() {
  if (auto* p = Player()) p->Stop();
}

bool Animation::isPlaying() const {
  auto* p = Player();
  return p && p->isPlaying();
}

bool Animation::IsPlaying(std::string_view name) const {
  auto* p = Player();
  return p && p->IsPlaying(name);
}

std::string_view Animation::clip() const {
  auto* p = Player();
  return p ? p->clip() : std::string_view();
}

bool Animation::SetClip(std::string_view name) {
  auto* p = Player();
  if (p && p->SetClip(name)) return true;
  Missing(name);
  return false;
}

float Animation::GetTime(std::string_view name) const {
  auto* p = Player();
  return p ? p->GetTime(name) : 0.0f;
}

void Animation::SetTime(std::string_view name, float seconds) {
  if (auto* p = Player(); !p || !p->SetTime(name, seconds)) Missing(name);
}

WrapMode Animation::GetWrapMode(std::string_view name) const {
  auto* p = Player();
  return p ? p->GetWrapMode(name) : WrapMode::Once;
}

void Animation::SetWrapMode(std::string_view name, WrapMode mode) {
  if (auto* p = Player(); !p || !p->SetWrapMode(name, mode)) Missing(name);
}

void Animation::SetSpeed(std::string_view name, float speed) {
  if (auto* p = Player(); !p || !p->SetSpeed(name, speed)) Missing(name);
}

bool Animation::HasClip(std::string_view name) const { return clips && clips->Find(name) >= 0; }

AnimationPose Animation::pose() const {
  auto* p = Player();
  return p ? p->Pose() : AnimationPose{};
}

void Animation::Tick(float dt) {
  AnimationClipPlayer* p = Player();
  if (!p) return;
  fired_.clear();
  p->Advance(dt, fired_);
  if (fired_.empty()) return;
  const AnimationClipSetPtr keep = builtFrom_;  // keeps the events alive through the handlers
  // A local copy, because a handler that destroys this component takes fired_ with it.
  const std::vector<const AnimationEvent*> fired = fired_;
  Handle<Animation> self(this);
  for (const AnimationEvent* ev : fired) {
    // self is tested first: once the component is gone, gameObject() must not be called on it.
    if (!self || !gameObject()->IsAlive()) break;
    DispatchAnimationEvent(gameObject(), *ev, keep->source());
  }
}

void Animation::OnEnable() {
  if (auto* sys = AnimSystem::Instance()) sys->Add(this);
  // A clip still running from before a disable carries on from its time instead of restarting.
  if (playAutomatically && !isPlaying()) Play();
}

void Animation::OnDisable() {
  if (auto* sys = AnimSystem::Instance()) sys->Remove(this);
}

}  // namespace tv
