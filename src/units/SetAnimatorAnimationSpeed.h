#pragma once
// SetAnimatorAnimationSpeed: at start, plays one state of an animator from its beginning at a chosen speed (a
// slow giant, a quick spider).
#include <string>

#include "platform/core/Component.h"

namespace tv {

class Animator;

class SetAnimatorAnimationSpeed : public Component {
 public:
  Handle<Animator> _animator;
  std::string _animationName;
  float _speed = 1.f;

 protected:
  void Start() override;
};

}  // namespace tv
