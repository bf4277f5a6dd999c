#pragma once
// Removes an overlapping item that lies further along z (and, with `_useMinDist`, near).
#include <string>

#include "ui/OverlapRemover.h"

namespace tv {

class DestroyOverlappingForward : public OverlapRemover {
 public:
  std::string _tagName = "RoadItem";
  float _minDistToDestroy = 1.f;
  bool _useMinDist = true;
  DestroyOverlappingForward() { removeSelf = false; }

 protected:
  bool Removes(const GameObject& other) const override;
};

}  // namespace tv
