#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/render/Renderer.h"

namespace tv {

/// A simple emitter of camera-facing particles (smoke, dust, sparks, muzzle flashes), simulated on the game
/// clock in world space by the RenderSystem. Its Renderer material gives the colour tint, picture and blend.
class ParticleSystem : public Renderer {
 public:
  enum class Shape { Cone, Sphere, Point };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  ///< particles per second while playing
    int burstCount = 0;          ///< particles emitted at once at the start of every cycle
    static void ReflectFields(StructFields<EmissionModule>& f);
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    glm::vec4 startColor{1.0f};  ///< multiplies the particle's colour at birth ...
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  ///< ... blending to this at death
    static void ReflectFields(StructFields<ColorOverLifetimeModule>& f);
  };

  float duration = 5.0f;  ///< seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  /// Size at death relative to startSize.
  float endSizeMultiplier = 1.0f;
  glm::vec4 startColor{1.0f};
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  Shape shape = Shape::Cone;
  float shapeAngle = 25.0f;  ///< cone half angle, degrees, around the object's forward
  float shapeRadius = 1.0f;
  EmissionModule emission;
  ColorOverLifetimeModule colorOverLifetime;

  /// Starts (or resumes) playing; with children, every particle system below it too.
  void Play(bool withChildren = true);
  /// Stops emitting; live particles fade out on their own unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  /// Removes every live particle.
  void Clear(bool withChildren = true);
  /// Play() and Stop() with their children, callable by name from data (animation events, buttons).
  void PlayAll() { Play(true); }
  void StopAll() { Stop(true); }
  /// Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  /// Not playing and no particle left.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && emission.enabled; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  /// Advances by `dt` seconds of game time (the RenderSystem calls it every frame).
  void Simulate(float dt);
  void Emit(RenderFrame& frame) const override;
  void OnEnable() override;

 private:
  struct Live {
    glm::vec3 position, velocity;
    float age, lifetime;
  };
  float Random01();
  void Spawn();

  std::vector<Live> particles_;
  bool playing_ = false;
  bool awoken_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  bool burstDone_ = false;
  std::uint32_t rng_ = 0;
};

}  // namespace tv
