#pragma once
#include "platform/render/RenderFrame.h"

namespace tv {

/// Hand-built frames shared by the renderer's tests, its benchmark and the screenshot self-check, so that a
/// figure quoted anywhere comes from the same scene.
namespace SampleFrames {

/// A small scene: a red box, a blue stick figure mid-stride on a green ground, a sun, and a button labelled
/// with Chinese text. Sized for any target; UI laid out for `width` x `height` pixels.
RenderFrame TinyScene(int width, int height);

/// A battle: `figureCount` posed stick figures in two armies (running, attacking, dying), `solidCount`
/// solids (castles, tanks, turrets), a terrain, fog, and the full battle UI for `width` x `height`.
/// `time` (seconds) advances the poses so consecutive frames differ.
RenderFrame Battle(int figureCount, int solidCount, int width, int height, float time = 0.0f);

}  // namespace SampleFrames
}  // namespace tv
