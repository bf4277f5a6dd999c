#pragma once
// UiDrawList: what the UI shows this frame, as plain data for the renderer. Screen pixels, origin bottom-left,
// y up; colours are 0..1 RGBA with every canvas-group alpha and button tint already applied. Items draw in list
// order (later on top).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec4.hpp>

namespace tv {

/// How an image fills its rect. The enumerators run in the renderer's order, so a static_cast converts.
enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
/// Filled images: Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top), Radial360 (0 bottom, 1 right,
/// 2 top, 3 left).
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
/// Where a text sits in its rect (and how its lines align).
enum class TextAlignment : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class TextStyle : std::uint8_t { Normal, Bold, Italic, BoldItalic };

/// A coloured or sprite-textured rectangle.
struct UiDrawRect {
  glm::vec4 rect{0.f};          ///< (x, y, width, height) pixels
  glm::vec4 color{1.f};
  std::string sprite;           ///< a named sprite ("Circle", "RoundedRect", "icons/soldier"); empty: plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.f;       ///< 0..1, Filled only
  bool preserveAspect = false;
  float rotation = 0.f;         ///< degrees counter-clockwise about the rect centre
  std::optional<glm::vec4> clip;  ///< pixels outside this rect are not drawn
};

/// A UTF-8 text laid out inside a rect.
struct UiDrawText {
  std::string text;             ///< UTF-8 (CJK included); '\n' breaks lines
  glm::vec4 rect{0.f};          ///< (x, y, width, height) pixels
  float fontSize = 14.f;        ///< pixels, canvas scale applied
  glm::vec4 color{0.f, 0.f, 0.f, 1.f};
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;             ///< break lines at the rect width
  TextStyle style = TextStyle::Normal;
  std::optional<glm::vec4> clip;
};

using UiDrawItem = std::variant<UiDrawRect, UiDrawText>;

struct UiDrawList {
  int width = 0;   ///< the screen size it was laid out for, pixels
  int height = 0;
  std::vector<UiDrawItem> items;
};

}  // namespace tv
