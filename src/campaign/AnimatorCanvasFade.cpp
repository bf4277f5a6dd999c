/*
 * Each LateUpdate finds the animator's current state on layer 0 in the states list and sets the
 * CanvasGroup's opacity from that state's progress; an unlisted state or a missing component
 * leaves the group as it was.
 */
#include "campaign/AnimatorCanvasFade.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/ui/CanvasGroup.h"

namespace tv {

void AnimatorCanvasFade::StateAlpha::ReflectFields(StructFields<StateAlpha>& f) {
  f.Field("state", &StateAlpha::state);
  f.Field("from", &StateAlpha::from);
  f.Field("to", &StateAlpha::to);
}

TV_COMPONENT(AnimatorCanvasFade, Component) { t.Field("states", &AnimatorCanvasFade::states); }

void AnimatorCanvasFade::OnEnable() {
  playing_.clear();
  lastTime_ = 0.f;
}

void AnimatorCanvasFade::LateUpdate() {
  Animator* animator = GetComponent<Animator>();
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!animator || !group) return;
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  const auto it = std::find_if(states.begin(), states.end(), [&](const StateAlpha& s) { return info.IsName(s.state); });
  if (it == states.end()) return;
  // A state played again from its start counts as a new one.
  if (playing_ != info.name || info.normalizedTime < lastTime_) {
    playing_ = std::string(info.name);
    // Taken once per play, since alpha itself moves every frame: with from = -1, to = 1 and 0.5
    // showing, halfway through gives 0.5 + (1 - 0.5) * 0.5 = 0.75.
    startAlpha_ = it->from >= 0.f ? it->from : group->alpha;
  }
  lastTime_ = info.normalizedTime;
  const float t = std::clamp(info.normalizedTime, 0.f, 1.f);
  group->alpha = startAlpha_ + (it->to - startAlpha_) * t;
  // Goes by the target, not the current alpha, so a cover fading to 0 lets the pointer through
  // from its first frame.
  group->blocksRaycasts = it->to > 0.f;
  group->interactable = it->to > 0.f;
}

}  // namespace tv
