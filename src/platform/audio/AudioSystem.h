#pragma once
// Owns the audio back end for one engine and runs every enabled AudioSource once per frame on unscaled time,
// after Update and the routines.
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace tv {

class AudioSource;
class AudioListener;

class AudioSystem : public EngineSystem {
 public:
  /// Open a sound device for engines made from now on (the windowed game sets it before making its Engine).
  /// Off by default: headless runs and tests get the silent back end, with the same timing.
  static inline bool useDevice = false;

  AudioSystem();
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The live system of the current engine, or null between engines.
  static AudioSystem* Instance() { return instance_; }

  /// The back end (owned here, lives as long as this system).
  AudioBackend& backend() { return *backend_; }

  /// Where the first enabled listener stands; `present` false without one.
  struct Ears {
    bool present = false;
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
  };
  Ears ears() const;

  /// Registration, from the components' OnEnable and OnDisable. Sources run in registration order.
  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  void Add(AudioListener* l);
  void Remove(AudioListener* l);

  void Update(float dt) override;

 private:
  static inline AudioSystem* instance_ = nullptr;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Handle<AudioSource>> sources_;
  std::vector<Handle<AudioListener>> listeners_;
  float appliedMaster_ = -1.0f;
};

}  // namespace tv
