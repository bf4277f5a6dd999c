#pragma once
// Stand-in for the battle camera's move component until it is built; the controller only switches it on and off.
#include "platform/core/Component.h"

namespace tv {

class MoveCamera : public Component {};

}  // namespace tv
