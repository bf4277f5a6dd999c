#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/GlObjects.h"
#include "platform/render/RenderFrame.h"

namespace tv {

/// A rasterized string on the GPU; valid until the next EndFrame of its TextRenderer.
struct TextTexture {
  GLuint texture = 0;
  int width = 0;   ///< pixels
  int height = 0;  ///< pixels
};

/// Turns UI texts into textures through the FontLibrary and keeps them while they are shown: a string that
/// stays on screen is rasterized once; one unused for `maxIdleFrames` frames is freed (changing counters).
class TextRenderer {
 public:
  /// The texture of `text` laid out as the UI text asks (size, wrap width, style, line alignment).
  TextTexture Get(const UiText& text);
  void EndFrame(std::uint64_t maxIdleFrames = 120);
  std::size_t cachedCount() const { return entries_.size(); }
  /// Strings rasterized since construction (a cache miss each).
  std::uint64_t rasterizedCount() const { return rasterized_; }

 private:
  using Key = std::tuple<std::string, int, int, int, int>;  // text, size, wrap, style, line alignment
  struct Entry {
    gl::Texture gl;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t rasterized_ = 0;
};

/// Horizontal alignment of a text anchor: 0 left, 1 centre, 2 right.
int AnchorColumn(TextAnchor anchor);
/// Vertical alignment of a text anchor: 0 top, 1 middle, 2 bottom.
int AnchorRow(TextAnchor anchor);

}  // namespace tv
