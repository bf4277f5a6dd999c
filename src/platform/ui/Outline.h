#pragma once
// Outline: four shadow copies, one towards each diagonal, so a graphic reads on any background.
#include "platform/ui/Shadow.h"

namespace tv {

class Outline : public Shadow {
 public:
  std::vector<glm::vec2> Offsets() const override;
};

}  // namespace tv
