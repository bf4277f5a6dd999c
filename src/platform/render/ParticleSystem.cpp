/*
 * Simulates particles in world space and hands them to the frame as one batch per system. Simulate
 * ages and moves the live ones, then emits new ones through Spawn while the system plays; Play and
 * Stop only switch that emission. The const Emit works out size and colour from each particle's
 * age at draw time.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace tv {
namespace {
// Particles look random but never touch the game's seeded generator: effects must not change a battle.
std::uint32_t nextSeed = 0x9e3779b9u;
}  // namespace

float ParticleSystem::Random01() {
  // Zero means not seeded yet. A xorshift generator would stay at zero for good, hence the `| 1u`;
  // from a nonzero state it never reaches zero, so seeding happens once per system.
  if (rng_ == 0) rng_ = (nextSeed += 0x6d2b79f5u) | 1u;
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    // The list has to include this system itself, because the function returns right after the
    // loop.
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>()) p->Play(false);
    return;
  }
  // Calling Play on a running system changes nothing. From a stop it begins a new cycle at time 0
  // with the burst due again.
  if (!playing_) {
    playing_ = true;
    time_ = 0.0f;
    burstDone_ = false;
  }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  if (withChildren) {
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false, clear);
    return;
  }
  playing_ = false;
  // Drops the fraction of a particle still owed, so it does not carry over into the next Play.
  emitDebt_ = 0.0f;
  if (clear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) {
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->Clear(false);
    return;
  }
  particles_.clear();
}

void ParticleSystem::Spawn() {
  // At the limit new particles are dropped, not queued; a negative limit counts as 0.
  if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
  const Transform* t = transform();
  glm::vec3 local(0, 0, 1), offset(0.0f);
  if (shape == Shape::Cone) {
    // The square root spreads directions over the cone instead of crowding them at the axis: with
    // a half angle of 25, a draw of 0.25 gives 12.5 degrees.
    const float angle = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)) * std::sqrt(Random01());
    const float around = 6.2831853f * Random01();
    local = glm::vec3(std::sin(angle) * std::cos(around), std::sin(angle) * std::sin(around), std::cos(angle));
    offset = glm::vec3(local.x, local.y, 0.0f) * shapeRadius * Random01();
  } else if (shape == Shape::Sphere) {
    // Equal steps in z cover equal areas of a sphere, so a uniform z with a uniform angle favours
    // no direction.
    const float z = Random01() * 2 - 1, around = 6.2831853f * Random01(), r = std::sqrt(1 - z * z);
    local = glm::vec3(r * std::cos(around), r * std::sin(around), z);
    offset = local * shapeRadius * Random01();
  }
  const glm::vec3 position = t->position() + t->TransformDirection(offset);
  // Position and velocity are fixed in world space here, so moving the emitter later does not drag
  // live particles along. The minimum lifetime keeps the division by it in Emit valid.
  particles_.push_back(Live{position, t->TransformDirection(local) * startSpeed, 0.0f, std::max(startLifetime, 1e-3f)});
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f || !std::isfinite(dt)) return;
  const glm::vec3 gravity(0, -9.81f * gravityModifier, 0);
  for (Live& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are emitted, which frees room under maxParticles in the
  // same step.
  std::erase_if(particles_, [](const Live& p) { return p.age >= p.lifetime; });
  // Comes after the ageing, so particles of a stopped system still fly on and expire.
  if (!playing_) return;
  if (!burstDone_) {
    if (emission.enabled) Emit(emission.burstCount);
    burstDone_ = true;
  }
  if (emission.enabled) {
    // Fractions carry over between steps: at rate 10 and dt 0.25 the debt is 2.5, so 2 are emitted
    // and 0.5 stays; the next step reaches 3.0 and emits 3.
    emitDebt_ += std::max(emission.rateOverTime, 0.0f) * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
  }
  time_ += dt;
  if (time_ >= std::max(duration, 1e-3f)) {
    if (loop) {
      // Keeps the overshoot: with duration 5, a time of 5.25 wraps to 0.25. The next burst comes
      // with the following Simulate call, and a step spanning several cycles yields just one.
      time_ = std::fmod(time_, std::max(duration, 1e-3f));
      burstDone_ = false;
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Emit(RenderFrame& frame) const {
  if (particles_.empty()) return;
  ParticleBatch batch;
  batch.layer = Layer();
  batch.additive = sharedMaterial && sharedMaterial->blend == Material::Blend::Additive;
  batch.texture = sharedMaterial && sharedMaterial->mainTexture ? sharedMaterial->mainTexture.get() : nullptr;
  // startColor and startSize are read at draw time, so changing them alters live particles too,
  // unlike startSpeed and startLifetime.
  const glm::vec4 tint = MaterialColor() * startColor;
  batch.particles.reserve(particles_.size());
  for (const Live& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    glm::vec4 color = tint;
    if (colorOverLifetime.enabled)
      color *= colorOverLifetime.startColor + (colorOverLifetime.endColor - colorOverLifetime.startColor) * t;
    batch.particles.push_back(Particle{p.position, startSize * (1.0f + (endSizeMultiplier - 1.0f) * t), color, 0.0f});
  }
  frame.particles.push_back(std::move(batch));
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // playOnAwake counts for the first enable only; enabling the object again does not restart a
  // stopped system.
  if (!awoken_) {
    awoken_ = true;
    if (playOnAwake) Play(false);
  }
}

void ParticleSystem::EmissionModule::ReflectFields(StructFields<EmissionModule>& f) {
  f.Field("enabled", &EmissionModule::enabled);
  f.Field("rateOverTime", &EmissionModule::rateOverTime);
  f.Field("burstCount", &EmissionModule::burstCount);
}

void ParticleSystem::ColorOverLifetimeModule::ReflectFields(StructFields<ColorOverLifetimeModule>& f) {
  f.Field("enabled", &ColorOverLifetimeModule::enabled);
  f.Field("startColor", &ColorOverLifetimeModule::startColor);
  f.Field("endColor", &ColorOverLifetimeModule::endColor);
}

TV_COMPONENT(ParticleSystem, Renderer) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("loop", &ParticleSystem::loop);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("gravityModifier", &ParticleSystem::gravityModifier);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("shape", &ParticleSystem::shape);
  t.Field("shapeAngle", &ParticleSystem::shapeAngle);
  t.Field("shapeRadius", &ParticleSystem::shapeRadius);
  t.Field("emission", &ParticleSystem::emission);
  t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  // Bound to the wrappers because those take no arguments.
  t.Method("Play", &ParticleSystem::PlayAll);
  t.Method("Stop", &ParticleSystem::StopAll);
}

}  // namespace tv
