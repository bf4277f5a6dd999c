#pragma once
// Removes an overlapping item within 1 that lies further along z, unless it is one of `_exclusions`.
#include <string>
#include <vector>

#include "ui/OverlapRemover.h"

namespace tv {

class DestroyOverlappingForwardWExclusion : public OverlapRemover {
 public:
  std::string _tagName = "RoadItem";
  std::vector<Handle<GameObject>> _exclusions;
  DestroyOverlappingForwardWExclusion() { removeSelf = false; }

 protected:
  bool Removes(const GameObject& other) const override;
};

}  // namespace tv
