#pragma once
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Bitmap.h"
#include "platform/render/RenderFrame.h"

struct _TTF_Font;

namespace tv {

/// The UI font (SDL_ttf, a CJK-capable face) at any pixel size: measures and rasterizes UTF-8 strings.
/// Needs no GL context, so UI layout can measure texts headless. One per process; not thread-safe.
class FontLibrary {
 public:
  /// The font every text uses unless SetFontPath picks another.
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  static FontLibrary& Get();
  ~FontLibrary();

  /// Switches the font file; open faces are closed. A missing file is logged once and texts draw nothing.
  void SetFontPath(std::string path);
  /// True when the font file opens.
  bool available();

  /// Pixel size of `text` at `pixelSize` (clamped to 1..256). With `wrapWidth` > 0 lines break at that width.
  glm::ivec2 Measure(std::string_view text, float pixelSize, int wrapWidth = 0, FontStyle style = FontStyle::Normal);
  /// Distance between baselines of two lines, pixels.
  int LineHeight(float pixelSize);
  /// White text with coverage in alpha; lines aligned left (0), centred (1) or right (2). Empty on an empty
  /// string or a missing font.
  Bitmap Rasterize(std::string_view text, float pixelSize, int wrapWidth, FontStyle style, int lineAlign);

 private:
  FontLibrary();
  _TTF_Font* Face(float pixelSize, FontStyle style);

  std::string path_ = kDefaultFontPath;
  std::map<int, _TTF_Font*> faces_;
  bool ready_ = false;
};

}  // namespace tv
