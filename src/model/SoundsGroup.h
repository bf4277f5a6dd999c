#pragma once
// SoundsGroup: a set of clips and a small fixed pool of audio sources. Each request plays one randomly drawn clip on
// the first idle source; when every source is busy the request is dropped, which caps how many copies of one sound
// overlap at the size of the pool. No object is created per request.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace tv {

class AudioSource;

class SoundsGroup : public Component {
 public:
  /// The clips to draw from (scene data: sound names); a group that is played needs at least one.
  std::vector<AudioClipPtr> _soundClips;
  /// The pool, walked in this order. Each source should sit on its own object (the position form moves it).
  std::vector<Handle<AudioSource>> _audioSource;

  /// Plays a random clip on the first idle source with that source's current pitch and place.
  void PlayRandomSound();
  /// As above, and the source that plays takes `pitch` (0..3) and keeps it until a later request changes it.
  /// Unset pool entries are skipped.
  void PlayRandomSound(float pitch);
  /// As above, and the source's object is moved to the world `position`, where it stays until moved again.
  void PlayRandomSound(glm::vec3 position);

 private:
  enum class Form { Plain, Pitch, Position };
  void Play(Form form, float pitch, glm::vec3 position);

  bool loggedNoClips_ = false;
  bool loggedUnsetSource_ = false;
};

}  // namespace tv
