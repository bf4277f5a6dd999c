#pragma once
// Animation: a legacy clip set played on its object, one clip at a time, by name. Clip events call methods by name
// on this object's components, as the animator's do.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimAssets.h"
#include "platform/anim/AnimationClipPlayer.h"
#include "platform/core/Component.h"

namespace tv {

class Animation : public Component {
 public:
  /// The clips (data: the clip set's asset path, "anim/InfantryClips"). Changing it starts afresh with nothing playing.
  AnimationClipSetPtr clips;
  /// Plays the current clip when the component is enabled.
  bool playAutomatically = true;

  /// Plays `name` from its start as the current clip; false (logged once) for an unknown clip.
  bool Play(std::string_view name);
  /// Plays the current clip (the set's default until another is chosen) from its start.
  bool Play();
  void Stop();
  /// True while the current clip plays (a Once clip until its end, other wrap modes until stopped).
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  /// The current clip's name ("" without clips) and making another one current without playing it.
  std::string_view clip() const;
  bool SetClip(std::string_view name);

  /// Per-clip settings by name: time in seconds, wrap mode, speed. Unknown names change nothing.
  float GetTime(std::string_view name) const;
  void SetTime(std::string_view name, float seconds);
  WrapMode GetWrapMode(std::string_view name) const;
  void SetWrapMode(std::string_view name, WrapMode mode);
  void SetSpeed(std::string_view name, float speed);
  /// Whether the set has a clip of that name.
  bool HasClip(std::string_view name) const;

  /// What the renderer draws.
  AnimationPose pose() const;

  /// Called by AnimSystem once per frame with the scaled frame delta.
  void Tick(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AnimationClipPlayer* Player() const;
  void Missing(std::string_view name);

  mutable std::unique_ptr<AnimationClipPlayer> player_;
  mutable AnimationClipSetPtr builtFrom_;
  std::vector<std::string> reported_;
  std::vector<const AnimationEvent*> fired_;
};

}  // namespace tv
