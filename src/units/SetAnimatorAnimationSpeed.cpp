/*
 * Starts the named animator state once and sets the playback speed; without an animator it does
 * nothing.
 */
#include "units/SetAnimatorAnimationSpeed.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(SetAnimatorAnimationSpeed, Component) {
  t.Field("_animator", &SetAnimatorAnimationSpeed::_animator);
  t.Field("_animationName", &SetAnimatorAnimationSpeed::_animationName);
  t.Field("_speed", &SetAnimatorAnimationSpeed::_speed);
}

void SetAnimatorAnimationSpeed::Start() {
  Animator* a = _animator.get();
  if (!a) return;
  a->Play(_animationName, 0, 0.f);
  // Belongs to the animator, not to the state, so states played later run at this speed too.
  a->speed = _speed;
}

}  // namespace tv
