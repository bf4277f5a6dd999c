#pragma once
// Shadow: an effect on a graphic's object that draws an offset copy of it in a colour, underneath it.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace tv {

/// One copy at effectDistance.
class Shadow : public Component {
 public:
  Color effectColor{0.f, 0.f, 0.f, 0.5f};
  /// Canvas units (scaled with the graphic); y up.
  glm::vec2 effectDistance{1.f, -1.f};
  /// True: the copies fade with the graphic's own alpha.
  bool useGraphicAlpha = true;

  /// The offsets of the copies, canvas units.
  virtual std::vector<glm::vec2> Offsets() const { return {effectDistance}; }
};

}  // namespace tv
