#pragma once
// Removes its own object when it overlaps a road item (or a wall ahead of it along x).
#include <string>

#include "ui/OverlapRemover.h"

namespace tv {

class DestroyOnCollision : public OverlapRemover {
 public:
  std::string _tagName = "RoadItem";
  bool _destroyForwardRoadItems = true;
  bool _destroysWalls = true;
  DestroyOnCollision() { removeSelf = true; }

 protected:
  bool Removes(const GameObject& other) const override;
};

}  // namespace tv
