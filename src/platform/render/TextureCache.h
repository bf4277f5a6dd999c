#pragma once
#include <cstdint>
#include <map>

#include "platform/render/GlObjects.h"

namespace tv {

class Bitmap;
class Texture2D;

/// Uploads an Bitmap (rows top first) as an RGBA8 texture whose v = 0 is the picture's bottom row.
void UploadImage(GLuint texture, const Bitmap& image, bool bilinear, bool repeat);

/// GPU copies of Texture2D, keyed by Texture2D::id(), refreshed on version change, dropped when unused.
class TextureCache {
 public:
  /// The GL texture of `texture`; null uses the white texture.
  GLuint Get(const Texture2D* texture);
  void EndFrame(std::uint64_t maxIdleFrames = 300);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    gl::Texture gl;
    std::uint32_t version = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace tv
