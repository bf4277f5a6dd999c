/*
 * Ticks the registered animators and then the legacy animations on each Update. The lists hold
 * handles, so a component destroyed without Remove reads as null, is skipped and is swept out at
 * the end. FindPose works apart from the lists and reads components directly from the objects.
 */
#include "platform/anim/AnimSystem.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventDispatch.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

TV_ENGINE_SYSTEM(AnimSystem, 300);

namespace {
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  // A second entry for the same component would tick it twice a frame.
  if (std::find(list.begin(), list.end(), Handle<T>(item)) == list.end()) list.emplace_back(item);
}
template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T* item) {
  std::erase(list, Handle<T>(item));
}
}  // namespace

AnimSystem::AnimSystem() {
  instance_ = this;
  ResetAnimationEventLog();
}

AnimSystem::~AnimSystem() {
  // The check keeps a newer system registered when an older one is destroyed after it.
  if (instance_ == this) instance_ = nullptr;
}

void AnimSystem::Add(Animator* a) { AddOnce(animators_, a); }
void AnimSystem::Remove(Animator* a) { RemoveFrom(animators_, a); }
void AnimSystem::Add(Animation* a) { AddOnce(animations_, a); }
void AnimSystem::Remove(Animation* a) { RemoveFrom(animations_, a); }

void AnimSystem::Update(float dt) {
  const float unscaled = Time::unscaledDeltaTime();
  // Event handlers may enable or disable animators: tick a snapshot, skipping any that went away meanwhile.
  const auto animators = animators_;
  for (const auto& h : animators)
    if (Animator* a = h.get(); a && a->isActiveAndEnabled()) a->Tick(dt, unscaled);
  // This copy is taken after the animators have ticked, so an animation added by one of their
  // handlers still ticks this frame.
  const auto animations = animations_;
  for (const auto& h : animations)
    if (Animation* a = h.get(); a && a->isActiveAndEnabled()) a->Tick(dt);
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
  std::erase_if(animations_, [](const Handle<Animation>& h) { return !h; });
}

// Searches from the object up through its parents, and the nearest usable component wins; on one
// object an Animator with a controller comes before an Animation with clips. A null object or a
// fruitless search gives a default pose.
AnimationPose FindPose(const GameObject* object) {
  for (const GameObject* go = object; go;) {
    if (const Animator* a = go->GetComponent<Animator>(); a && a->hasController()) return a->pose(0);
    if (const Animation* a = go->GetComponent<Animation>(); a && a->clips) return a->pose();
    const Transform* parent = go->transform()->parent();
    go = parent ? parent->gameObject() : nullptr;
  }
  return {};
}

}  // namespace tv
