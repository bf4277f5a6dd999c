/*
 * Keeps one ClipRun per clip, at the clip's index in the shared set, and advances only the current
 * one. Play, Stop and SetClip choose the clip and whether it runs; Advance turns a step in seconds
 * into clip lengths, collects the due events and stores the new time; Pose derives the phase from
 * that time. The set is never written, so players sharing it don't affect each other.
 */
#include "platform/anim/AnimationClipPlayer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/anim/AnimationPasses.h"

namespace tv {

namespace {
// Limits one event's fires in one Advance: a looping 0.01 s clip stepped by 1 s makes about 100
// passes, of which the first 64 fire. The time still moves by the whole step.
constexpr int kMaxFiresPerEvent = 64;

// ClampForever falls to Once, so its phase stays at 1 past the end; unlike Once, it never sets
// `finishes` in Advance and goes on playing.
PassMode ModeOf(WrapMode w) {
  switch (w) {
    case WrapMode::Loop: return PassMode::Loop;
    case WrapMode::PingPong: return PassMode::PingPong;
    default: return PassMode::Once;
  }
}
}  // namespace

AnimationClipPlayer::AnimationClipPlayer(std::shared_ptr<const AnimationClipSet> clips) : clips_(std::move(clips)) {
  assert(clips_ && "AnimationClipPlayer needs a clip set");
  for (const auto& c : clips_->clips()) runs_.push_back({0.0, c.wrapMode, 1.0f});
  // An empty set keeps current_ at -1, which the other methods test; clamp would be undefined with
  // an upper bound of -1.
  if (!runs_.empty()) current_ = std::clamp(clips_->defaultClip(), 0, static_cast<int>(runs_.size()) - 1);
}

bool AnimationClipPlayer::Play(std::string_view name) {
  const int i = clips_->Find(name);
  if (i < 0) return false;
  current_ = i;
  return Play();
}

bool AnimationClipPlayer::Play() {
  if (current_ < 0) return false;
  runs_[current_].time = 0.0;
  playing_ = true;
  return true;
}

void AnimationClipPlayer::Stop() { playing_ = false; }

bool AnimationClipPlayer::SetClip(std::string_view name) {
  const int i = clips_->Find(name);
  if (i < 0) return false;
  if (i != current_) playing_ = false;
  current_ = i;
  return true;
}

bool AnimationClipPlayer::IsPlaying(std::string_view name) const {
  return playing_ && current_ >= 0 && clips_->clips()[current_].name == name;
}

std::string_view AnimationClipPlayer::clip() const {
  return current_ >= 0 ? std::string_view(clips_->clips()[current_].name) : std::string_view();
}

float AnimationClipPlayer::GetTime(std::string_view name) const {
  const int i = clips_->Find(name);
  return i < 0 ? 0.0f : static_cast<float>(runs_[i].time);
}

bool AnimationClipPlayer::SetTime(std::string_view name, float seconds) {
  const int i = clips_->Find(name);
  if (i < 0 || !std::isfinite(seconds)) return false;
  runs_[i].time = std::max(0.0f, seconds);
  return true;
}

bool AnimationClipPlayer::SetWrapMode(std::string_view name, WrapMode mode) {
  const int i = clips_->Find(name);
  if (i < 0) return false;
  runs_[i].wrapMode = mode;
  return true;
}

WrapMode AnimationClipPlayer::GetWrapMode(std::string_view name) const {
  const int i = clips_->Find(name);
  return i < 0 ? WrapMode::Once : runs_[i].wrapMode;
}

bool AnimationClipPlayer::SetSpeed(std::string_view name, float speed) {
  const int i = clips_->Find(name);
  if (i < 0 || !std::isfinite(speed)) return false;
  runs_[i].speed = std::max(0.0f, speed);
  return true;
}

void AnimationClipPlayer::Advance(float dt, std::vector<const AnimationEvent*>& fired) {
  if (!playing_ || current_ < 0 || !std::isfinite(dt) || dt <= 0.0f) return;
  const auto& def = clips_->clips()[current_];
  ClipRun& run = runs_[current_];
  const double from = run.time / def.length;
  double to = (run.time + double(dt) * run.speed) / def.length;
  const PassMode mode = ModeOf(run.wrapMode);
  // Length 4, time 3.5, speed 2 and dt 0.5 give from 0.875 and to 1.125: a Once clip finishes and
  // its time is set to 4.
  const bool finishes = run.wrapMode == WrapMode::Once && to >= 1.0;

  scratch_.clear();
  for (size_t i = 0; i < def.events.size(); ++i) {
    times_.clear();
    if (finishes) {
      // The clip ends within this step: its markers up to and including the very end are due.
      CollectMarkerTimes(from, 1.0, def.events[i].normalizedTime, mode, kMaxFiresPerEvent, times_);
      // The collected interval excludes its end, so a marker at 1 is added here; no later step
      // would reach it once playing_ is false.
      if (def.events[i].normalizedTime >= 1.0f) times_.push_back(1.0);
    } else {
      CollectMarkerTimes(from, to, def.events[i].normalizedTime, mode, kMaxFiresPerEvent, times_);
    }
    for (double t : times_) scratch_.emplace_back(t, static_cast<int>(i));
  }
  // Times were gathered event by event, so a step across a loop's seam needs sorting: from 0.5 to
  // 1.5, markers at 0.2 and 0.8 are due at 1.2 and 0.8. Equal times go by event index.
  std::sort(scratch_.begin(), scratch_.end());
  for (const auto& [time, index] : scratch_) fired.push_back(&def.events[index]);

  if (finishes) {
    to = 1.0;
    playing_ = false;
  }
  run.time = to * def.length;
}

AnimationPose AnimationClipPlayer::Pose() const {
  if (current_ < 0) return {};
  const ClipRun& run = runs_[current_];
  const bool held = run.wrapMode == WrapMode::ClampForever;
  if (!playing_ && !held) return {};
  // A stopped ClampForever clip holds its pose only if its time is past 0; otherwise the rest pose
  // shows.
  if (!playing_ && held && run.time <= 0.0) return {};
  AnimationPose pose;
  pose.state = clips_->clips()[current_].name;
  pose.phase = PhaseAt(run.time / clips_->clips()[current_].length, ModeOf(run.wrapMode));
  return pose;
}

}  // namespace tv
