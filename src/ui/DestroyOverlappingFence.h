#pragma once
// Removes a fence that overlaps its object.
#include "ui/OverlapRemover.h"

namespace tv {

class DestroyOverlappingFence : public OverlapRemover {
 public:
  DestroyOverlappingFence() { removeSelf = false; }

 protected:
  bool Removes(const GameObject& other) const override;
};

}  // namespace tv
