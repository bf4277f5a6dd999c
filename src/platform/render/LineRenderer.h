#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Renderer.h"

namespace tv {

/// A camera-facing ribbon through its points, its width and colour running from start to end.
class LineRenderer : public Renderer {
 public:
  /// Points in world space, or in the object's space when `useWorldSpace` is false.
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Grows or shrinks the point list (new points at the origin); negative counts become 0.
  void SetPositionCount(int count);
  /// Sets point `index`; an index outside the list is ignored.
  void SetPosition(int index, glm::vec3 position);
  void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }

  void Emit(RenderFrame& frame) const override;
};

}  // namespace tv
