/*
 * Answers OverlapRemover's question by the "Fence" tag alone; position and distance play no part.
 */
#include "ui/DestroyOverlappingFence.h"

#include "platform/core/Reflection.h"

namespace tv {

TV_COMPONENT(DestroyOverlappingFence, OverlapRemover) {}

bool DestroyOverlappingFence::Removes(const GameObject& other) const {
  return other.CompareTag("Fence");
}

}  // namespace tv
