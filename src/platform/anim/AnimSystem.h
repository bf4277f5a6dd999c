#pragma once
// Runs every enabled Animator and Animation once per frame, after Update and the routines, so a state played in
// Update shows in the same frame's pose.
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace tv {

class Animator;
class Animation;
class GameObject;
struct AnimationPose;

class AnimSystem : public EngineSystem {
 public:
  AnimSystem();
  ~AnimSystem() override;

  /// The live system of the current engine, or null between engines.
  static AnimSystem* Instance() { return instance_; }

  /// Registration, from the components' OnEnable and OnDisable. Ticks run in registration order.
  void Add(Animator* a);
  void Remove(Animator* a);
  void Add(Animation* a);
  void Remove(Animation* a);

  void Update(float dt) override;

  size_t animatorCount() const { return animators_.size(); }

 private:
  static inline AnimSystem* instance_ = nullptr;
  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<Animation>> animations_;
};

/// The pose the renderer draws for `object`: its own Animator (layer 0), else its Animation, else the nearest
/// parent's, so a limb drawn as a child object follows its unit. Empty when nothing animates it.
AnimationPose FindPose(const GameObject* object);

}  // namespace tv
