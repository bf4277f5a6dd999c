#pragma once
// Removes a road item (or a wall ahead of it along x) that overlaps its object.
#include <string>

#include "ui/OverlapRemover.h"

namespace tv {

class DestroyOverlapping : public OverlapRemover {
 public:
  std::string _tagName = "RoadItem";
  bool _destroyForwardRoadItems = true;
  bool _destroysWalls = true;
  DestroyOverlapping() { removeSelf = false; }

 protected:
  bool Removes(const GameObject& other) const override;
};

}  // namespace tv
