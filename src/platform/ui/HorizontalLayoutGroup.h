#pragma once
// HorizontalLayoutGroup: lines up the active children of its object from the left, side by side, each at its own
// width. It places them every late update, so children added at run time (buttons made from a template) fall in line.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace tv {

class HorizontalLayoutGroup : public Component {
 public:
  /// Gap between two children, canvas units.
  float spacing = 0.f;
  /// Offset of the first child from the bottom-left corner, canvas units.
  glm::vec2 padding{0.f};

  /// Places the children now.
  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }
};

}  // namespace tv
