#pragma once
#include <string_view>

#include "platform/anim/AnimationEvent.h"

namespace tv {

class GameObject;

/// Calls `event.method` on every live component of `target` whose reflection has a method of that name (disabled
/// components too, as an animation plays on regardless). A method nobody has is logged once per (source, method).
/// Returns the number of calls made.
int DispatchAnimationEvent(GameObject* target, const AnimationEvent& event, std::string_view source);
/// Forgets which missing methods were logged: each new engine (a run, a test) reports its own.
void ResetAnimationEventLog();

}  // namespace tv
