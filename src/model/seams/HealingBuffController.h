#pragma once
// Stand-in for the healing touch until it is built: the controller adds one to its object and removes it on return.
#include "platform/core/Component.h"

namespace tv {

class HealingBuffController : public Component {};

}  // namespace tv
