#pragma once
// One ribbon of a trail emitter: a world-space mesh that grows by a cross-section every few frames while drawn and
// whose cross-sections fade out one by one. It lives in a mesh object named "Trail" at the origin.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace tv {
class GameObject;
class MeshFilter;
class MeshRenderer;
}  // namespace tv

namespace tv::Trails {

class Trail {
 public:
  /// `parent` is sampled (position, up direction) for each cross-section; `roughness` frames are skipped between
  /// cross-sections; `softSourceEdges` keeps the newest cross-section clear.
  Trail(GameObject* parent, MaterialPtr material, float decayTime, int roughness, bool softSourceEdges, float wid);
  ~Trail();
  Trail(const Trail&) = delete;
  Trail& operator=(const Trail&) = delete;

  void Finish() { finished = true; }
  bool Finished() const { return finished; }
  bool Dead() const { return dead; }
  /// Whatever the value, the ribbon is dead and its "Trail" object destroyed.
  void SetDead(bool value);

  /// The ribbon's frame step, called by its emitter once per frame.
  void Update();

  float width;
  float decay;
  MaterialPtr m;
  int rough = 0;
  int maxRough;
  bool softSource;
  Handle<GameObject> par;
  Handle<GameObject> trail;
  Handle<MeshFilter> filter;
  Handle<MeshRenderer> render;
  std::shared_ptr<Mesh> mesh;
  std::vector<glm::vec3> verts;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> tris;
  std::vector<glm::vec4> cols;
  bool finished = false;
  bool dead = false;

 private:
  void AddSection();
  /// Drops the oldest cross-sections once they and their successor have faded out, so a long ribbon stays bounded.
  void DropFaded();
  void RebuildTriangles();
  std::uint64_t sectionsAdded_ = 0;  // sets the uv alternation, whatever was dropped
};

}  // namespace tv::Trails
