/*
 * Runs one animator: it holds the parameter values and a playback position per layer, and moves
 * them forward by a time step. Setters only store values; transitions are looked at in Advance,
 * which picks the earliest one due, plays the old state up to that point and the new state for the
 * rest of the step. Times are normalized and unwrapped, so 2.25 means a quarter into the third
 * pass. The state changes at once, while a cross-fade survives only as a remembered source state
 * that Pose blends from. Parameters are shared between the layers, which are advanced in index
 * order.
 */
#include "platform/anim/AnimatorState.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/AnimationPasses.h"

namespace tv {

namespace {
using Ctrl = AnimatorController;

// Events and poses both take their pass mode from here, so they agree on whether a state wraps.
PassMode ModeOf(const Ctrl::State& s) { return s.loop ? PassMode::Loop : PassMode::Once; }
}  // namespace

AnimatorState::AnimatorState(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  assert(controller_ && "AnimatorState needs a controller");
  for (const auto& p : controller_->parameters()) {
    double v = p.defaultValue;
    // Defaults arrive as floats and are brought to the form the comparisons expect: 0.5 becomes 1
    // for a bool, and 5.9 becomes 5 for an int.
    if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger) v = v != 0.0 ? 1.0 : 0.0;
    if (p.type == AnimatorParameterType::Int) v = std::trunc(v);
    values_.push_back(v);
  }
  for (const auto& layer : controller_->layers()) {
    LayerRun run;
    run.state = layer.defaultState;
    layers_.push_back(run);
  }
}

// The type must match exactly, so SetBool on a trigger fails just like an unknown name.
int AnimatorState::ParamIndex(std::string_view name, AnimatorParameterType type) const {
  const int i = controller_->FindParameter(name);
  if (i < 0 || controller_->parameters()[i].type != type) return -1;
  return i;
}

bool AnimatorState::SetBool(std::string_view name, bool value) {
  const int i = ParamIndex(name, AnimatorParameterType::Bool);
  if (i < 0) return false;
  values_[i] = value ? 1.0 : 0.0;
  return true;
}

bool AnimatorState::SetInteger(std::string_view name, int value) {
  const int i = ParamIndex(name, AnimatorParameterType::Int);
  if (i < 0) return false;
  // A double holds every 32-bit int exactly, so the shared value array loses nothing here.
  values_[i] = value;
  return true;
}

bool AnimatorState::SetFloat(std::string_view name, float value) {
  const int i = ParamIndex(name, AnimatorParameterType::Float);
  // NaN and infinities are refused and the old value stays; the caller sees the same false as for
  // a missing parameter.
  if (i < 0 || !std::isfinite(value)) return false;
  values_[i] = value;
  return true;
}

bool AnimatorState::SetTrigger(std::string_view name) {
  const int i = ParamIndex(name, AnimatorParameterType::Trigger);
  if (i < 0) return false;
  values_[i] = 1.0;
  return true;
}

bool AnimatorState::ResetTrigger(std::string_view name) {
  const int i = ParamIndex(name, AnimatorParameterType::Trigger);
  if (i < 0) return false;
  values_[i] = 0.0;
  return true;
}

std::optional<bool> AnimatorState::GetBool(std::string_view name) const {
  const int i = ParamIndex(name, AnimatorParameterType::Bool);
  if (i < 0) return std::nullopt;
  return values_[i] != 0.0;
}

std::optional<int> AnimatorState::GetInteger(std::string_view name) const {
  const int i = ParamIndex(name, AnimatorParameterType::Int);
  if (i < 0) return std::nullopt;
  return static_cast<int>(values_[i]);
}

std::optional<float> AnimatorState::GetFloat(std::string_view name) const {
  const int i = ParamIndex(name, AnimatorParameterType::Float);
  if (i < 0) return std::nullopt;
  return static_cast<float>(values_[i]);
}

bool AnimatorState::Play(std::string_view state, int layer, float normalizedTime) {
  const int first = layer < 0 ? 0 : layer;
  const int last = layer < 0 ? layerCount() - 1 : layer;
  // A negative layer searches all of them and stops at the first match. A layer beyond the end
  // never enters the loop and gives false.
  for (int l = first; l <= last && l < layerCount(); ++l) {
    const int s = controller_->FindState(l, state);
    if (s < 0) continue;
    LayerRun& run = layers_[l];
    // Nothing is touched here, so a fade in progress also carries on.
    if (normalizedTime == kKeepTime && run.state == s) return true;
    // Reached with kKeepTime only when another state was playing; like any other non-finite time
    // it then starts at 0. Negative finite times are raised to 0 too.
    const double start = std::isfinite(normalizedTime) ? std::max(0.0, double(normalizedTime)) : 0.0;
    SwitchTo(run, s, start, 0.0f);
    return true;
  }
  return false;
}

bool AnimatorState::CrossFade(std::string_view state, float durationSeconds, int layer) {
  const int first = layer < 0 ? 0 : layer;
  const int last = layer < 0 ? layerCount() - 1 : layer;
  for (int l = first; l <= last && l < layerCount(); ++l) {
    const int s = controller_->FindState(l, state);
    if (s < 0) continue;
    // Unlike Play with kKeepTime, this restarts a state that is already playing.
    SwitchTo(layers_[l], s, 0.0, std::max(0.0f, durationSeconds));
    return true;
  }
  return false;
}

void AnimatorState::SwitchTo(LayerRun& run, int state, double time, float fadeSeconds) {
  // The outgoing state and time must be copied before they are overwritten below. There is room
  // for one source only, so a new fade during an old one forgets the older source.
  if (fadeSeconds > 0.0f) {
    run.fromState = run.state;
    run.fromTime = run.time;
  } else {
    // -1 is the mark for "no fade" that Advance, Pose and IsInTransition test.
    run.fromState = -1;
  }
  run.fadeElapsed = 0.0f;
  run.fadeDuration = fadeSeconds;
  run.state = state;
  run.time = time;
}

// An empty list counts as holding, which is what lets a transition depend on its exit time alone.
bool AnimatorState::ConditionsHold(const Ctrl::Transition& t) const {
  for (const auto& c : t.conditions) {
    const double v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0.0; break;
      case AnimatorConditionMode::IfNot: ok = v == 0.0; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      // Only int parameters get this mode from the loader, so the threshold is cut to a whole
      // number: 2.7 matches the value 2.
      case AnimatorConditionMode::Equals: ok = v == std::trunc(c.threshold); break;
      case AnimatorConditionMode::NotEqual: ok = v != std::trunc(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// The point in [from, to) where `t` would fire, or nullopt. A transition on conditions alone fires at the start of
// the step; one with an exit time fires where the state reaches it (in every pass of a looping state when below 1).
std::optional<double> AnimatorState::DuePoint(const Ctrl::Transition& t, const Ctrl::State& s, double from,
                                              double to) const {
  if (!ConditionsHold(t)) return std::nullopt;
  // This holds even for a step of zero length, so a condition can still cause a switch while the
  // state stands still.
  if (!t.hasExitTime) return from;
  if (s.loop && t.exitTime < 1.0f) {
    // Finds the exit point in the current pass, or in the next if it is behind. With exitTime
    // 0.75, from 2.9 and to 3.8, the first try is 2.75, which has passed, so 3.75 is due.
    double due = std::floor(from) + t.exitTime;
    if (due < from) due += 1.0;
    if (due < to) return due;
    return std::nullopt;
  }
  // The exit time was already reached earlier, for instance while a condition did not hold yet, so
  // the transition is due at once.
  if (from >= t.exitTime) return from;
  if (t.exitTime < to) return double(t.exitTime);
  return std::nullopt;
}

void AnimatorState::CollectEvents(int layer, const Ctrl::State& s, double from, double to,
                                  std::vector<FiredAnimationEvent>& fired) {
  // An empty range fires nothing, as when the state has speed 0 or is left at the very start of
  // the step.
  if (s.events.empty() || !(to > from)) return;
  scratch_.clear();
  for (size_t i = 0; i < s.events.size(); ++i) {
    times_.clear();
    CollectMarkerTimes(from, to, s.events[i].normalizedTime, ModeOf(s), kMaxFiresPerEvent, times_);
    for (double t : times_) scratch_.emplace_back(t, static_cast<int>(i));
  }
  // Times were gathered event by event, so they are sorted into playing order; equal times fall
  // back to the event index.
  std::sort(scratch_.begin(), scratch_.end());
  // The pointers refer to events inside the controller, so they must not be used after the
  // controller is gone.
  for (const auto& [time, index] : scratch_) fired.push_back({layer, &s.events[index]});
}

void AnimatorState::Advance(float dt, std::vector<FiredAnimationEvent>& fired) {
  // A negative or non-finite delta becomes 0, which still allows transitions but never moves time
  // back.
  const double step = std::isfinite(dt) ? std::max(0.0, double(dt)) : 0.0;
  for (int l = 0; l < layerCount(); ++l) {
    const auto& layer = controller_->layers()[l];
    LayerRun& run = layers_[l];
    const auto& state = layer.states[run.state];
    // A state of length 4 at speed 2 gives 0.5, so a step of 0.1 s adds 0.05 to the normalized
    // time.
    const double rate = state.speed / state.length;  // normalized units per second
    const double from = run.time;
    const double to = from + step * rate;

    // The old fade moves on before a transition is chosen, so a fade started below begins with
    // nothing elapsed. The source keeps playing at its own speed, but its events are not
    // collected.
    if (run.fromState >= 0) {
      const auto& fromDef = layer.states[run.fromState];
      run.fromTime += step * fromDef.speed / fromDef.length;
      run.fadeElapsed += static_cast<float>(step);
      if (run.fadeElapsed >= run.fadeDuration) run.fromState = -1;
    }

    // Earliest due transition; on a tie the earlier in the list (Any-state ones first) wins.
    const Ctrl::Transition* chosen = nullptr;
    double chosenAt = 0.0;
    // Pass 0 looks at Any-state transitions, pass 1 at those of the current state. The strict
    // comparison keeps the first found on a tie, while an earlier point still wins: 0.2 from pass
    // 1 beats 0.4 from pass 0.
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& t : layer.transitions) {
        const bool any = t.from == Ctrl::kAnyState;
        if ((pass == 0) != any) continue;
        if (!any && t.from != run.state) continue;
        // Without this, an Any-state transition whose condition stays true would restart its
        // destination on each advance.
        if (any && t.to == run.state && !t.canTransitionToSelf) continue;
        auto at = DuePoint(t, state, from, to);
        if (at && (!chosen || *at < chosenAt)) {
          chosen = &t;
          chosenAt = *at;
        }
      }
    }

    if (!chosen) {
      CollectEvents(l, state, from, to, fired);
      run.time = to;
      continue;
    }
    // Leaving on an exit time still plays the events placed exactly at that point (a marker at a clip's end).
    const double until = chosen->hasExitTime && chosenAt > from ? std::nextafter(chosenAt, to + 1.0) : chosenAt;
    CollectEvents(l, state, from, until, fired);
    // Only the chosen transition uses up its triggers. As the values are shared, layers with a
    // higher index no longer see them in this same advance.
    for (const auto& c : chosen->conditions)
      if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0.0;
    // SwitchTo copies this time as the fade's source position, so it must be set to the leaving
    // point first.
    run.time = chosenAt;
    // The rest of the step plays in the destination, so a large step lands where a series of small ones would.
    const double leftover = rate > 0.0 ? (to - chosenAt) / rate : step;
    SwitchTo(run, chosen->to, chosen->offset, chosen->duration);
    const auto& next = layer.states[run.state];
    // With rate 0.5, a step from 0.5 to 1.0 left at 0.75 has 0.5 s over; a destination of length 1
    // at speed 1 and offset 0 then ends at 0.5. Its own transitions wait for the next advance.
    const double nextTo = run.time + leftover * next.speed / next.length;
    CollectEvents(l, next, run.time, nextTo, fired);
    run.time = nextTo;
  }
}

AnimatorStateInfo AnimatorState::CurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const auto& run = layers_[layer];
  const auto& s = controller_->layers()[layer].states[run.state];
  // The time is handed out unwrapped, so in a looping state it grows past 1.
  return {s.name, static_cast<float>(run.time), s.length, s.speed, s.loop};
}

AnimationPose AnimatorState::Pose(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const auto& run = layers_[layer];
  const auto& states = controller_->layers()[layer].states;
  AnimationPose pose;
  pose.state = states[run.state].name;
  pose.phase = PhaseAt(run.time, ModeOf(states[run.state]));
  if (run.fromState >= 0 && run.fadeDuration > 0.0f) {
    pose.fromState = states[run.fromState].name;
    pose.fromPhase = PhaseAt(run.fromTime, ModeOf(states[run.fromState]));
    // The elapsed share of the fade: 0.1 s of 0.25 s gives 0.4.
    pose.blend = std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f);
  }
  return pose;
}

bool AnimatorState::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].fromState >= 0;
}

}  // namespace tv
