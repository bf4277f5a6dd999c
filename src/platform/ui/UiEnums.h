#pragma once
// The UI components' names for the renderer's enums: one definition, so a component's setting goes into a draw
// item as it stands. Scene data names them too ("Sliced", "Filled", "MiddleCenter"; see UiEnumCodecs.h).
#include "platform/render/UiItem.h"

namespace tv {

/// How an image fills its rect: Simple, Sliced, Filled.
using ImageType = UiImageType;
/// Filled images: Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top), Radial360 (0 bottom, 1 right,
/// 2 top, 3 left).
using FillMethod = UiFillMethod;
/// Where a text sits in its rect (and how its lines align).
using TextAlignment = TextAnchor;
using TextStyle = FontStyle;

}  // namespace tv
