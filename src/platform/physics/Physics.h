// Physics: the game's entry to the physics world — raycasts, linecasts, sphere overlaps and world settings.
// Queries see colliders as of the frame's first query or the last fixed step (whichever came later), plus
// any collider created since; call SyncTransforms() to see transforms moved since then.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Ray.h"

namespace tv {

class Collider;

class Physics {
 public:
  /// The layer number (not a mask) that default raycasts leave out.
  static constexpr int IgnoreRaycastLayer = kIgnoreRaycastLayer;
  /// Every layer but IgnoreRaycastLayer: the default mask of raycasts and linecasts.
  static constexpr int DefaultRaycastLayers = static_cast<int>(kDefaultRaycastLayers);
  static constexpr int AllLayers = -1;

  /// The closest collider along the ray within maxDistance (any direction length but zero; INFINITY for no
  /// limit) on the layers of layerMask. A ray starting inside a collider does not hit that collider.
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = INFINITY,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = INFINITY,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The same along a camera ray (Camera::ScreenPointToRay).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = INFINITY, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Whether any collider lies on the segment from start to end (the closest one in `hit`).
  static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(glm::vec3 start, glm::vec3 end, int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Colliders touching or inside the sphere, in creation order. Valid until the end of the frame.
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// m/s²; default (0, -9.81, 0). Per engine.
  static glm::vec3 gravity();
  static void SetGravity(glm::vec3 g);
  /// Whether queries with UseGlobal report triggers; default true. Per engine.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  /// Stops (or restores) contacts between colliders on layers a and b. Per engine.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Brings every body up to date with its transform now.
  static void SyncTransforms();

};

}  // namespace tv
