/*
 * Opens and caches SDL_ttf faces, and uses them to measure text and draw it into bitmaps.
 * Measuring and drawing both get their font from Face, which opens one per size and style on first
 * use and keeps it until SetFontPath or the destructor closes it. Measure sends wrapped or
 * multi-line text through Rasterize and returns the image's size, so layout agrees with what is
 * drawn.
 */
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderLog.h"

namespace tv {
namespace {

int ClampSize(float pixelSize) {
  // NaN and infinity have no meaningful rounded value, so 14 is used.
  if (!std::isfinite(pixelSize)) return 14;
  return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 256);
}

}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  // A positive count means SDL_ttf is already running in this process, and it is not started
  // again.
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) LogRenderError(std::string("SDL_ttf does not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  for (auto& [key, face] : faces_) TTF_CloseFont(face);
  // TTF_Quit is left to process exit: other SDL_ttf users may share the library.
}

void FontLibrary::SetFontPath(std::string path) {
  for (auto& [key, face] : faces_) TTF_CloseFont(face);
  // The key does not include the path, so entries left here would make Face return closed fonts.
  faces_.clear();
  path_ = std::move(path);
}

bool FontLibrary::available() { return Face(14, FontStyle::Normal) != nullptr; }

_TTF_Font* FontLibrary::Face(float pixelSize, FontStyle style) {
  if (!ready_) return nullptr;
  const int size = ClampSize(pixelSize);
  // Four slots per size: size 14 with style value 1 gives 57. Keys stay distinct only while style
  // values lie in 0..3.
  const int key = size * 4 + static_cast<int>(style);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  TTF_Font* face = TTF_OpenFontIndex(path_.c_str(), size, 0);
  if (!face) {
    LogRenderError("cannot open font '" + path_ + "': " + TTF_GetError());
    return nullptr;
  }
  int flags = TTF_STYLE_NORMAL;
  if (style == FontStyle::Bold || style == FontStyle::BoldItalic) flags |= TTF_STYLE_BOLD;
  if (style == FontStyle::Italic || style == FontStyle::BoldItalic) flags |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(face, flags);
  faces_.emplace(key, face);
  return face;
}

int FontLibrary::LineHeight(float pixelSize) {
  TTF_Font* face = Face(pixelSize, FontStyle::Normal);
  return face ? TTF_FontLineSkip(face) : 0;
}

glm::ivec2 FontLibrary::Measure(std::string_view text, float pixelSize, int wrapWidth, FontStyle style) {
  if (text.empty()) return {0, 0};
  const bool multiline = wrapWidth > 0 || text.find('\n') != std::string_view::npos;
  if (multiline) {
    const Bitmap image = Rasterize(text, pixelSize, wrapWidth, style, 0);
    return {image.width(), image.height()};
  }
  TTF_Font* face = Face(pixelSize, style);
  if (!face) return {0, 0};
  int w = 0, h = 0;
  // A string_view need not end in a null character, which the C call relies on.
  const std::string copy(text);
  if (TTF_SizeUTF8(face, copy.c_str(), &w, &h) != 0) return {0, 0};
  return {w, h};
}

Bitmap FontLibrary::Rasterize(std::string_view text, float pixelSize, int wrapWidth, FontStyle style, int lineAlign) {
  TTF_Font* face = Face(pixelSize, style);
  if (!face || text.empty()) return {};
  const std::string copy(text);
  // Alignment is stored on the cached face, so it is set on each call; otherwise the previous
  // text's choice would carry over.
  TTF_SetFontWrappedAlign(face, lineAlign == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                : lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face, copy.c_str(), white, std::max(wrapWidth, 0));
  if (!rendered) return {};
  // The name describes a packed 32-bit value; on a little-endian machine its bytes lie in memory
  // as R, G, B, A, the order Bitmap uses.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return {};
  Bitmap image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because the surface's pitch may include padding, while Bitmap rows have
  // none.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.pixels().data() + static_cast<std::size_t>(y) * rgba->w * 4, src + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // Coverage lives in alpha; keep the colour white so the UI colour tints it exactly.
  auto& px = image.pixels();
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
  return image;
}

}  // namespace tv
