#pragma once
// RectMask2D: clips the drawing and hit area of everything below it to its own rect (scroll lists, bars).
#include "platform/core/Component.h"

namespace tv {

class RectMask2D : public Component {};

}  // namespace tv
