#pragma once
// The run-time side of a legacy clip set: one clip plays at a time; each clip keeps its own time, wrap mode and speed.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClipSet.h"
#include "platform/anim/AnimatorStateInfo.h"

namespace tv {

class AnimationClipPlayer {
 public:
  /// `clips` must be set; it may hold no clip (then nothing ever plays).
  explicit AnimationClipPlayer(std::shared_ptr<const AnimationClipSet> clips);

  const AnimationClipSet& clipSet() const { return *clips_; }

  /// Plays `name` from its start and makes it the current clip; any other clip stops. False when there is no such clip.
  bool Play(std::string_view name);
  /// Plays the current clip (the default one until another is chosen) from its start.
  bool Play();
  /// Stops whatever plays; the clips keep their times.
  void Stop();
  /// Makes `name` the current clip without playing it. False when there is no such clip.
  bool SetClip(std::string_view name);

  /// True while the current clip plays: a Once clip until its end, the other modes until stopped.
  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;
  /// Name of the current clip, empty when the set holds none.
  std::string_view clip() const;

  /// Seconds into a clip (unwrapped: a looping clip counts on past its length). Unknown names read 0.
  float GetTime(std::string_view name) const;
  /// Moves a clip's time, in seconds (negative counts as 0); events between the old and new time do not fire.
  bool SetTime(std::string_view name, float seconds);
  /// Overrides a clip's wrap mode for this player.
  bool SetWrapMode(std::string_view name, WrapMode mode);
  WrapMode GetWrapMode(std::string_view name) const;
  /// Per-clip speed multiplier (>= 0).
  bool SetSpeed(std::string_view name, float speed);

  /// Advances the playing clip by `dt` seconds and appends the events that came due, in time order.
  void Advance(float dt, std::vector<const AnimationEvent*>& fired);

  /// Pose of the playing clip; a stopped player shows the rest pose (empty state), except ClampForever's last frame.
  AnimationPose Pose() const;

 private:
  struct ClipRun {
    double time = 0.0;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1.0f;
  };

  std::shared_ptr<const AnimationClipSet> clips_;
  std::vector<ClipRun> runs_;
  int current_ = -1;
  bool playing_ = false;
  std::vector<std::pair<double, int>> scratch_;
  std::vector<double> times_;
};

}  // namespace tv
