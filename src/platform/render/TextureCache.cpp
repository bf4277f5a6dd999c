/*
 * Keeps one GL texture per texture id and uploads the pixels again when the version differs. Get
 * stamps the entry with the current frame; EndFrame advances that frame and erases entries idle
 * for longer than the limit.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/SpriteShapes.h"
#include "platform/render/Texture2D.h"

namespace tv {

void UploadImage(GLuint texture, const Bitmap& image, bool bilinear, bool repeat) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int w = image.width(), h = image.height();
  std::vector<std::uint8_t> flipped(image.pixels().size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // GL takes the first row as v = 0, so the rows are reversed: with h = 3, output row 0 comes from
  // source row 2.
  for (int y = 0; y < h; ++y) {
    std::copy_n(image.pixels().data() + (h - 1 - y) * row, row, flipped.data() + y * row);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  const GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint TextureCache::Get(const Texture2D* texture) {
  if (!texture || texture->image().empty()) texture = SpriteShapes::WhiteTexture().get();
  Entry& entry = entries_[texture->id()];
  entry.lastUsed = frame_;
  if (!entry.gl) {
    GLuint id = 0;
    glGenTextures(1, &id);
    entry.gl = gl::Texture(id);
  }
  // A new entry has version 0 and a new Texture2D has 1, so the first use uploads. Filter and wrap
  // mode are applied only along with an upload.
  if (entry.version != texture->version()) {
    UploadImage(entry.gl.get(), texture->image(), texture->filterBilinear,
                texture->wrapMode == Texture2D::Wrap::Repeat);
    entry.version = texture->version();
  }
  return entry.gl.get();
}

void TextureCache::EndFrame(std::uint64_t maxIdleFrames) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > maxIdleFrames) it = entries_.erase(it);
    else ++it;
  }
}

}  // namespace tv
