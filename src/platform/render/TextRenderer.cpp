/*
 * Looks up a rasterized string by its text and layout, creates the GL texture on a miss, and
 * stamps the entry with the current frame so that EndFrame can drop those left idle too long.
 */
#include "platform/render/TextRenderer.h"

#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/render/TextureCache.h"

namespace tv {

int AnchorColumn(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int AnchorRow(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

TextTexture TextRenderer::Get(const UiText& text) {
  // NaN or infinity falls back to 14, since lround has no usable result for them. Rounding lets
  // 13.6 and 14 share one entry.
  const int size = static_cast<int>(std::lround(std::isfinite(text.fontSize) ? text.fontSize : 14.0f));
  const int wrap = text.wrap && text.rect.z >= 1.0f ? static_cast<int>(text.rect.z) : 0;
  Key key{text.text, size, wrap, static_cast<int>(text.style), AnchorColumn(text.alignment)};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const Bitmap image =
        FontLibrary::Get().Rasterize(text.text, static_cast<float>(size), wrap, text.style, AnchorColumn(text.alignment));
    ++rasterized_;
    Entry entry;
    // An empty bitmap still gets an entry, with texture 0, so later calls find it and do not
    // rasterize again.
    if (!image.empty()) {
      GLuint id = 0;
      glGenTextures(1, &id);
      entry.gl = gl::Texture(id);
      UploadImage(id, image, true, false);
      entry.width = image.width();
      entry.height = image.height();
    }
    it = entries_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.lastUsed = frame_;
  return TextTexture{it->second.gl.get(), it->second.width, it->second.height};
}

void TextRenderer::EndFrame(std::uint64_t maxIdleFrames) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames) it = entries_.erase(it);
    else ++it;
  }
}

}  // namespace tv
