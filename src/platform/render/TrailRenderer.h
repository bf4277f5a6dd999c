#pragma once
#include <deque>

#include <glm/vec3.hpp>

#include "platform/render/Renderer.h"

namespace tv {

/// A ribbon left behind by its moving object: a point is recorded whenever the object has moved
/// `minVertexDistance`, and each point fades over `time` seconds of game time and is then dropped.
class TrailRenderer : public Renderer {
 public:
  /// Seconds a point lives.
  float time = 5.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f;  ///< at the object
  float endWidth = 0.0f;    ///< at the oldest point
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  /// False stops recording new points; the recorded ones fade on.
  bool emitting = true;

  /// Forgets every point.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  /// Records the object's position and drops points older than `time` (the RenderSystem calls it after
  /// every LateUpdate with the game clock).
  void Sample(float now);
  void Emit(RenderFrame& frame) const override;

 private:
  struct Point {
    glm::vec3 position;
    float born;
  };
  std::deque<Point> points_;
  float now_ = 0.0f;
};

}  // namespace tv
