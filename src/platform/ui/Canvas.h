#pragma once
// Canvas: the root of a UI tree. A root canvas covers the screen and scales its content from a reference
// resolution, so a layout made for 1280 x 720 fits any phone in landscape.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiEnumCodecs.h"

namespace tv {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
TV_UI_NAMED_ENUM(RenderMode, std::string_view("ScreenSpaceOverlay"), std::string_view("ScreenSpaceCamera"),
                 std::string_view("WorldSpace"));

class Canvas : public Component {
 public:
  /// Every mode draws as a screen overlay; the mode and worldCamera are kept for the game's own checks.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// Root canvases draw in ascending order (ties: creation order); a higher order is on top and hit first.
  int sortingOrder = 0;
  /// True: scale = screen / referenceResolution, blending the width and height ratios (log scale) by
  /// matchWidthOrHeight (0 width, 1 height). False: the constant scaleFactor.
  bool scaleWithScreenSize = true;
  glm::vec2 referenceResolution{1280.f, 720.f};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.f;
  /// The camera object of a world-space canvas (set by the game; not used for drawing).
  Handle<GameObject> worldCamera;

  /// True when no enabled canvas sits above this one.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tv
