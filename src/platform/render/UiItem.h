#pragma once
// The UI as the renderer draws it: after every camera, in list order (later on top), in screen pixels with the
// origin at the bottom-left and y up. Colours are final 0..1 RGBA (every group alpha and tint applied). The UI
// system builds these directly; tests and benchmarks fill them by hand.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <glm/vec4.hpp>

namespace tv {

class Sprite;

/// How an image fills its rect.
enum class UiImageType : std::uint8_t { Simple, Sliced, Filled };
/// Filled images: which way the fill grows (see UiRect::fillOrigin).
enum class UiFillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

/// A coloured or sprite-textured rectangle.
struct UiRect {
  glm::vec4 rect{0.0f};  ///< (x, y, width, height) pixels
  glm::vec4 color{1.0f};
  /// Null: plain colour. Not owned; must outlive the frame's Render (the UI's sprites live for the run).
  const Sprite* sprite = nullptr;
  UiImageType type = UiImageType::Simple;
  UiFillMethod fillMethod = UiFillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  ///< 0..1, for Filled
  bool preserveAspect = false;
  float rotation = 0.0f;  ///< degrees counter-clockwise about the rect centre
  std::optional<glm::vec4> clip;  ///< pixels outside this rect are not drawn
};

/// Where a text sits in its rect (and how its lines align): row-major, upper row first.
enum class TextAnchor : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldItalic };

/// A UTF-8 text laid out inside a rect.
struct UiText {
  std::string text;  ///< UTF-8 (CJK included); '\n' breaks lines
  glm::vec4 rect{0.0f};  ///< (x, y, width, height) pixels
  float fontSize = 14.0f;  ///< pixels, canvas scale applied
  glm::vec4 color{0, 0, 0, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  ///< break lines at the rect width
  FontStyle style = FontStyle::Normal;
  std::optional<glm::vec4> clip;  ///< pixels outside this rect are not drawn
};

using UiItem = std::variant<UiRect, UiText>;

}  // namespace tv
